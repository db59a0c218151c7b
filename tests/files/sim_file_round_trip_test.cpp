// Saving and reading back: every stored field returns as it was saved; the writer puts
// every field where the layout says, byte for byte against a file written by hand.
#include "distinct_state.h"
#include "hand_file.h"
#include "sim_file_fixture.h"

#include "core/regions.h"
#include "files/sim_file_format.h"
#include "files/sim_file_state.h"

#include <algorithm>
#include <memory>

namespace velmox::test {
namespace {

using RoundTrip = SimFileTest;

TEST_F(RoundTrip, EveryStoredFieldComesBackAfterTheProgramStartsAgain) {
    FillDistinct(host);
    const auto saved = std::make_unique<SimFileImage>();
    CaptureSimulationFile(*saved, host);
    const std::filesystem::path file = folder / "everything.sim";
    ASSERT_TRUE(WriteSimulationFile(file, host));

    // A program started afresh, with its own window and viewers closed.
    ProgramStartState();
    SetBoxSize(500, 300);
    ResetGas();
    RecordingFileHost fresh;
    quiet.ClearEvents();
    ASSERT_TRUE(ReadSimulationFile(file, fresh));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(fresh.calls[1], "open distributions");
    EXPECT_EQ(fresh.calls[3], "open functions of time");
    EXPECT_EQ(Sim.ClientWidth, 480);
    EXPECT_EQ(Sim.ClientHeight, 280);

    const auto read = std::make_unique<SimFileImage>();
    CaptureSimulationFile(*read, fresh);
    // The Functions of time viewer that the file opens starts its count towards the
    // next sample again; everything else is as saved.
    EXPECT_EQ(read->SampleCounter, 0);
    read->SampleCounter = saved->SampleCounter;
    ExpectSameStoredFields(*saved, *read);
    // The tube's command cleared the flow boundaries; the later field put them back.
    EXPECT_EQ(Sim.FlowBoundaries, 1);
    EXPECT_EQ(Sim.TagPick, 1) << "Tag One through its command";
}

TEST_F(RoundTrip, TheWriterLaysAHandWrittenFileOutAgainByteForByte) {
    struct Case {
        const char* name;
        HandFile file;
    };
    std::vector<Case> cases(4);
    cases[0].name = "plain";
    cases[1].name = "mean free paths, history, both viewers, traces";
    cases[1].file.mfpCalcs = 1;
    cases[1].file.historyCount = 5;
    cases[1].file.distFlag = 1;
    cases[1].file.timeFlag = 1;
    cases[1].file.traceQuantity[1] = 3, cases[1].file.traceStart[1] = 120;
    cases[1].file.traceQuantity[6] = 22, cases[1].file.traceStart[6] = 0;
    cases[1].file.sampleCounter = 0; // the viewer opened by reading starts its count again
    cases[2].name = "saved while running, SYLK export, free wall and flow boundaries";
    cases[2].file.running = 1;
    cases[2].file.exportFormat = 4;
    cases[2].file.freeWall = 1;
    cases[2].file.flowBoundaries = 1;
    cases[3].name = "molecules left through the tube";
    cases[3].file.n = 2;
    cases[3].file.tube = 1;
    cases[3].file.x[2] = 55.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> hand = c.file.Build();
        ASSERT_TRUE(ReadSimulationFile(Write("hand.sim", hand), host));
        const std::vector<std::uint8_t> written = SimulationFileBytes(host);
        ASSERT_EQ(written.size(), hand.size());
        // The region links are rebuilt by reading; every other byte is the hand's.
        const std::size_t links = 30 + 8 * c.file.c + 24 * c.file.n;
        const std::size_t linksEnd = links + 6 * c.file.c + 2000;
        for (std::size_t k = 0; k < hand.size(); ++k)
            if (k < links || k >= linksEnd) {
                ASSERT_EQ(written[k], hand[k]) << "byte " << k;
            }
    }
}

TEST_F(RoundTrip, AFileWithListsInRebuiltOrderReadsAndWritesUnchanged) {
    HandFile f;
    f.distFlag = 1;
    ASSERT_TRUE(ReadSimulationFile(Write("first.sim", f.Build()), host));
    const std::vector<std::uint8_t> once = SimulationFileBytes(host);
    ASSERT_TRUE(ReadSimulationFile(Write("second.sim", once), host));
    EXPECT_EQ(SimulationFileBytes(host), once);
}

} // namespace
} // namespace velmox::test
