// The descriptions of the example simulations: what each line means, the lines that
// are refused and why, and the state an example is built into.
#include "tools/examples/example_builder.h"
#include "tools/examples/example_description.h"
#include "tools/examples/example_file.h"

#include "files/example_files.h"

#include "core/sim_state.h"
#include "core/verify_regions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace velmox::examples {
namespace {

class Examples : public testing::Test {
  protected:
    void SetUp() override { ProgramStartState(); }
    void TearDown() override { ProgramStartState(); }
};

TEST_F(Examples, OwnLinesAreReadAndTheRestGoesToTheRunnersSetUp) {
    const ExampleDescription d = ParseDescription(R"(
# a comment line
seed 4            # the seed, for the runner
box 400x200
wall
window 60 70
molecule 3 10.5 20 -1 0.25
track
distribution-viewer 570 50
distribution position y both
auto-update
time-viewer 600 80
sample-every 20
trace 7 one 200 100
trace 4 both 10 5
running
)");
    EXPECT_EQ(d.setupArguments,
              (std::vector<std::string>{"--seed", "4", "--box", "400x200", "--wall"}));
    EXPECT_EQ(d.window.x, 60);
    EXPECT_EQ(d.window.y, 70);
    ASSERT_EQ(d.molecules.size(), 1u);
    EXPECT_EQ(d.molecules[0].index, 3);
    EXPECT_EQ(d.molecules[0].x, 10.5);
    EXPECT_EQ(d.molecules[0].vy, 0.25);
    EXPECT_TRUE(d.track);
    EXPECT_TRUE(d.distributionViewer);
    EXPECT_EQ(d.distributionAt.x, 570);
    EXPECT_EQ(d.distType, 8);
    EXPECT_EQ(d.distAxis, 3);
    EXPECT_EQ(d.distSpecies, SpeciesCodeBoth);
    EXPECT_TRUE(d.autoUpdate);
    EXPECT_TRUE(d.timeViewer);
    EXPECT_EQ(d.timeViewerAt.y, 80);
    EXPECT_EQ(d.sampleEvery, 20);
    ASSERT_EQ(d.traces.size(), 2u);
    EXPECT_EQ(d.traces[1].quantity, 4);
    EXPECT_EQ(d.traces[1].species, SpeciesCodeBoth);
    EXPECT_EQ(d.traces[1].halfSpan, 5.0);
    EXPECT_TRUE(d.running);
}

TEST_F(Examples, LinesThatCannotBeUsedAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* message; // part of the message
    };
    const Case cases[] = {
        {"seed 1\nwindow 10", "line 2 (window): expected a screen position X Y"},
        {"molecule 1000 1 2 3 4", "not a whole number from 0 to 999"},
        {"molecule 1 a 2 3 4", "\"a\" is not a number"},
        {"distribution speed z one", "\"z\" is not one of x, y, grid"},
        {"trace 24 one 1 1", "from 1 to 23"},
        {"trace 1 three 1 1", "\"three\" is not one of one, two, both"},
        {"trace 1 one 1 0", "the half-span must be above 0"},
        {"sample-every 0", "from 1 to 100"},
        {"running now", "expected no value"},
        {"ticks 100", "an option of the run, not of the set-up"},
        {"trace 1 one 1 1\ntrace 1 one 1 1\ntrace 1 one 1 1\ntrace 1 one 1 1\ntrace 1 one 1 1\n"
         "trace 1 one 1 1\ntrace 1 one 1 1\ntrace 1 one 1 1\ntrace 1 one 1 1",
         "line 9 (trace): at most 8 traces"},
    };
    for (const Case& c : cases) {
        try {
            ParseDescription(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << " (expected " << c.message << ")";
        }
    }
}

TEST_F(Examples, BuildingRefusesWhatDoesNotFitTheGas) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"molecules 10", "a seed is needed"},
        {"seed 1\nmolecules 0", "--molecules: expected a whole number from 1 to 1000"},
        {"seed 1\nmolecules 10\nmolecule 10 5 5 0 0", "molecule 10: the gas has only 10 molecules"},
        {"seed 1\ntrack", "track: no molecule is tagged"},
        {"seed 1\nremove-wall", "remove-wall: the set-up has no wall"},
        {"seed 1\ntrace 1 one 1 1", "the traces need the time viewer"},
        {"seed 1\nunknown-switch", "unknown option or argument"},
    };
    for (const Case& c : cases) {
        try {
            BuildExample(ParseDescription(c.text));
            ADD_FAILURE() << "built: " << c.text;
        } catch (const DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << " (expected " << c.message << ")";
        }
    }
}

TEST_F(Examples, AnExampleIsTheRunnersGasWithItsOwnLinesOnTop) {
    const ExampleDescription d = ParseDescription(R"(
seed 21
box 400x200
molecules 40
one-species
wall
remove-wall
molecule 5 150 100 1.5 -0.5
tag 5
track
time-viewer 570 50
sample-every 5
trace 7 one 200 100
trace 1 both 4 4
running
)");
    const ExampleWindows windows = BuildExample(d);
    EXPECT_EQ(windows.boxWidth, 400);
    EXPECT_EQ(windows.boxHeight, 200);
    EXPECT_EQ(windows.main.x, 50) << "the main window's place without a window line";
    EXPECT_TRUE(windows.timeViewer);
    EXPECT_FALSE(windows.distributionViewer);

    // The wall kept the gas on its left and then went.
    EXPECT_EQ(Sim.HoleInWall, 0);
    for (int i = 0; i < Sim.MoleculeCount; ++i)
        if (i != 5) {
            EXPECT_LT(Mol.X[i], 200.0) << i;
        }
    EXPECT_EQ(Mol.X[5], 150.0);
    EXPECT_EQ(Mol.Vx[5], 1.5);
    EXPECT_EQ(Mol.Vy[5], -0.5);
    EXPECT_EQ(Sim.TagLastX, 150.0) << "the tagged molecule's free path starts where it was put";
    EXPECT_EQ(Sim.TrackIt, 1);
    EXPECT_EQ(Sim.TimeViewerOpen, 1);
    EXPECT_EQ(Sim.TracesUnset, 0);
    EXPECT_EQ(Sim.SampleEvery, 5);
    EXPECT_EQ(Sim.TraceQuantity[0], 7);
    EXPECT_EQ(Sim.TraceQuantity[1], 1);
    EXPECT_EQ(Sim.TraceSpecies[1], SpeciesCodeBoth);
    EXPECT_EQ(Sim.TraceStart[1], TraceLength);
    EXPECT_EQ(Sim.TraceQuantity[2], 0);
    EXPECT_EQ(Sim.Running, 1);
    EXPECT_EQ(VerifyRegions("test"), 0) << "the regions hold the molecules where they were put";

    // The same description builds the same gas.
    const auto first = std::make_unique<MoleculeArrays>(Mol);
    ProgramStartState();
    BuildExample(d);
    for (int i = 0; i < Sim.MoleculeCount; ++i) {
        EXPECT_EQ(Mol.X[i], first->X[i]) << i;
        EXPECT_EQ(Mol.Vy[i], first->Vy[i]) << i;
    }
}

} // namespace
} // namespace velmox::examples

namespace velmox::examples {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each committed example file is exactly what its description gives, so that anyone
// can change a description and rebuild the files (the build's "examples" target).
TEST_F(Examples, TheCommittedFilesAreWhatTheirDescriptionsGive) {
    const fs::path folder = VELMOX_EXAMPLES_SOURCE_DIR;
    int compared = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string stem = entry.path().stem().string();
        const fs::path file = FindFileIgnoringCase(folder, stem + ".sim");
        ASSERT_FALSE(file.empty()) << "no simulation file for " << stem;
        ProgramStartState();
        const std::vector<std::uint8_t> built = ExampleFileBytes(ReadText(entry.path()));
        EXPECT_TRUE(built == ReadBytes(file)) << file.filename() << " differs from " << stem
                                              << ".txt; rebuild with the examples target";
        ++compared;
    }
    EXPECT_EQ(compared, 13) << "one description for each example the tour names";
}

} // namespace
} // namespace velmox::examples
