// The run driver: the order of one tick, what it draws, posts and sends, step
// requests, and the fatal path for broken region lists.
#include "support/core_fixture.h"

#include "core/regions.h"
#include "core/reset.h"
#include "core/run_tick.h"

#include <string>
#include <vector>

namespace velmox::test {
namespace {

// Records every drawing call as a short line of text.
class DrawingHost : public QuietHost {
  public:
    void BeginTickDrawing() override { log.push_back("begin"); }
    void EndTickDrawing() override { log.push_back("end"); }
    void BlitMolecule(Sprite sprite, int radius, double x, double y) override {
        static const char* names[] = {"one", "two", "tagged-one", "tagged-two"};
        log.push_back(std::string("blit ") + names[static_cast<int>(sprite)] + " r" +
                      std::to_string(radius) + " " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
    }
    void DrawTrail(int x0, int y0, int x1, int y1) override {
        log.push_back("trail " + std::to_string(x0) + "," + std::to_string(y0) + "-" +
                      std::to_string(x1) + "," + std::to_string(y1));
    }
    std::vector<std::string> log;
};

class RunDriver : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetHost(&drawing);
        drawing.SetClock(FixedClock);
        EmptyBox(500, 300, 4);
        Sim.SpeciesOneCount = 2;
        Sim.DrawnRadiusOne = 3;
        Sim.DrawnRadiusTwo = 7;
        for (int i = 0; i < 4; ++i)
            Place(i, 50 + 100 * i, 100, 1, 0);
        BuildRegions();
    }
    int Posted(Window target, int command) const {
        return drawing.Count(HostEvent::Kind::PostCommand, target, command);
    }
    DrawingHost drawing;
};

TEST_F(RunDriver, EachMoleculeIsErasedMovedAndDrawnWithItsSpeciesImage) {
    Sim.TagOne = 1;
    Sim.TaggedMolecule = 0;
    Sim.TrackIt = 1;
    RunTick();
    const std::vector<std::string> expected = {
        "begin",
        "blit tagged-one r3 50,100",
        "trail 50,100-51,100",
        "blit tagged-one r3 51,100",
        "blit one r3 150,100",
        "blit one r3 151,100",
        "blit two r7 250,100",
        "blit two r7 251,100",
        "blit two r7 350,100",
        "blit two r7 351,100",
        "end",
    };
    EXPECT_EQ(drawing.log, expected);
}

TEST_F(RunDriver, TheTaggedImageFollowsTheRulesOfItsSpeciesAndTheTube) {
    struct Case {
        const char* name;
        int tagged;
        Flag trackAll;
        std::vector<std::string> sprites; // the image of each molecule, in order
    };
    const Case cases[] = {
        {"species two tagged", 2, 0, {"one", "one", "tagged-two", "two"}},
        {"last of species one", 1, 0, {"one", "tagged-one", "two", "two"}},
        {"nobody (left through the tube)", -1, 0, {"one", "one", "two", "two"}},
        {"all tracked", 3, 1, {"one", "one", "two", "tagged-two"}},
    };
    Sim.TagOne = 1;
    for (const Case& c : cases) {
        Sim.TaggedMolecule = static_cast<std::int16_t>(c.tagged);
        Sim.TrackAll = c.trackAll;
        drawing.log.clear();
        RunTick();
        std::vector<std::string> sprites;
        int trails = 0;
        for (const std::string& line : drawing.log) {
            if (line.rfind("trail", 0) == 0) ++trails;
            if (line.rfind("blit", 0) != 0) continue;
            const std::string name = line.substr(5, line.find(' ', 5) - 5);
            sprites.push_back(name);
        }
        // Every molecule is blitted twice with the same image; keep one of each pair.
        std::vector<std::string> perMolecule;
        for (std::size_t k = 0; k < sprites.size(); k += 2) {
            EXPECT_EQ(sprites[k], sprites[k + 1]) << c.name;
            perMolecule.push_back(sprites[k]);
        }
        EXPECT_EQ(perMolecule, c.sprites) << c.name;
        EXPECT_EQ(trails, c.trackAll ? 4 : 0) << c.name;
    }
}

TEST_F(RunDriver, OneSpeciesDrawsEveryMoleculeWithTheFirstImage) {
    Sim.TwoSpecies = 0;
    RunTick();
    for (const std::string& line : drawing.log)
        if (line.rfind("blit", 0) == 0) {
            EXPECT_EQ(line.substr(0, 12), "blit one r3 ") << line;
        }
}

TEST_F(RunDriver, AStepRequestRunsItsTicksAndRestoresTheRunText) {
    Sim.StepsLeft = 3;
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(drawing.Count(HostEvent::Kind::MenuText, Window::Main), 0) << t;
        RunTick();
    }
    EXPECT_EQ(Sim.Time, 3);
    EXPECT_EQ(Sim.StepsLeft, 0);
    ASSERT_EQ(drawing.Count(HostEvent::Kind::MenuText, Window::Main, CommandRun), 1);
    EXPECT_EQ(drawing.Events().back().Text(), "&Run");
    RunTick(); // a continuous run leaves StepsLeft at 0 and the text alone
    EXPECT_EQ(Sim.StepsLeft, 0);
    EXPECT_EQ(drawing.Count(HostEvent::Kind::MenuText, Window::Main), 1);
    EXPECT_EQ(Sim.PressureTicks, 5);
}

TEST_F(RunDriver, OpenViewersAreAskedToRefreshInOrderAfterEachTick) {
    Sim.Iconic = 1;
    Sim.DistViewerOpen = 1;
    Sim.DistAutoUpdate = 1;
    Sim.TimeViewerOpen = 1;
    Sim.SampleEvery = 1;
    Sim.EntropyInfoOpen = 1;
    Sim.PressureInfoOpen = 1;
    RunTick();
    std::vector<std::pair<HostEvent::Kind, Window>> got;
    for (const HostEvent& e : drawing.Events())
        got.emplace_back(e.kind, e.target);
    const std::vector<std::pair<HostEvent::Kind, Window>> expected = {
        {HostEvent::Kind::PostPaint, Window::Main},
        {HostEvent::Kind::PostPaint, Window::DistViewer},
        {HostEvent::Kind::PostCommand, Window::TimeViewer},
        {HostEvent::Kind::PostCommand, Window::EntropyInfo},
        {HostEvent::Kind::PostCommand, Window::PressureInfo},
    };
    EXPECT_EQ(got, expected);
    for (const HostEvent& e : drawing.Events())
        if (e.kind == HostEvent::Kind::PostCommand) {
            EXPECT_EQ(e.command, CommandRefresh);
        }

    drawing.ClearEvents();
    Sim.DistAutoUpdate = 0;
    Sim.Iconic = 0;
    Sim.TimeViewerOpen = Sim.EntropyInfoOpen = Sim.PressureInfoOpen = 0;
    RunTick();
    EXPECT_TRUE(drawing.Events().empty());
}

TEST_F(RunDriver, TheTimeViewerIsSampledEveryNthTick) {
    Sim.TimeViewerOpen = 1;
    Sim.SampleEvery = 5;
    Sim.SampleCounter = 0;
    std::vector<int> sampledAfter;
    for (int t = 1; t <= 16; ++t) {
        drawing.ClearEvents();
        RunTick();
        if (Posted(Window::TimeViewer, CommandRefresh) == 1) sampledAfter.push_back(t);
    }
    EXPECT_EQ(sampledAfter, (std::vector<int>{5, 10, 15}));
}

TEST_F(RunDriver, TheTubeWithTwoSpeciesAsksForOneSpeciesBeforeAnythingMoves) {
    // A host that handles the command as the main window does.
    class SwitchingHost : public QuietHost {
      public:
        void SendCommand(Window target, int command) override {
            QuietHost::SendCommand(target, command);
            if (target == Window::Main && command == CommandTwoSpecies) {
                Sim.TwoSpecies = Sim.TwoSpecies != 0 ? 0 : 1;
                speciesWhenSent = Mol.X[0];
            }
        }
        double speciesWhenSent = -1;
    } switching;
    SetHost(&switching);
    SetBoxSize(500, 300);
    Sim.HoleInWall = 1;
    Sim.TubeOnHole = 1;
    RunTick();
    EXPECT_EQ(Sim.TwoSpecies, 0);
    EXPECT_EQ(switching.speciesWhenSent, 50.0) << "sent before molecule 0 moved";
    EXPECT_EQ(switching.Count(HostEvent::Kind::SendCommand, Window::Main, CommandTwoSpecies), 1);
    RunTick();
    EXPECT_EQ(switching.Count(HostEvent::Kind::SendCommand, Window::Main, CommandTwoSpecies), 1);
    SetHost(&drawing);
}

TEST_F(RunDriver, BrokenListsStopTheTickWithAFatalBoxAndTheQuitCommand) {
    Mol.RegionNext[2] = 2; // molecule 2 links to itself
    Mol.RegionPrev[2] = 2;
    Mol.MoleculeRegion[2] = static_cast<std::int16_t>(RegionOfPoint(251, 100, 5));
    RunTick();
    ASSERT_EQ(drawing.BoxCount(), 1);
    const HostEvent* box = nullptr;
    for (const HostEvent& e : drawing.Events())
        if (e.kind == HostEvent::Kind::Box) box = &e;
    EXPECT_EQ(box->Caption(), "Data Structure Error!");
    EXPECT_EQ(box->Text(), "Number of molecules: 4\r\nProcessing #2\r\n\r\nProgram will abort.");
    EXPECT_EQ(Posted(Window::Main, CommandQuit), 1);
    EXPECT_EQ(Mol.X[3], 350.0) << "the remaining molecules are skipped";
    EXPECT_EQ(Sim.Time, 1) << "the epilogue still runs";
    EXPECT_EQ(drawing.log.back(), "end");
}

TEST_F(RunDriver, ANeighbourLinkingToItselfIsFatalToo) {
    Place(1, 60, 100, 0, 0); // molecule 1 in molecule 0's neighbourhood
    BuildRegions();
    Mol.RegionNext[1] = 1;
    RunTick();
    EXPECT_EQ(Posted(Window::Main, CommandQuit), 1);
    EXPECT_EQ(drawing.BoxCount(), 1);
}

TEST_F(RunDriver, StateOutsideTheArraysNeverLeadsOutsideThem) {
    // Values a damaged file could hold; the tick must stay inside its arrays.
    Sim.TaggedMolecule = -1;
    Sim.TagOne = 1;
    Sim.RunningMeanLength = 500;
    Sim.WindowFull = 1;
    Sim.WindowSlot = 300;
    Sim.RegionColumns = 90;
    Sim.RegionRows = -4;
    Sim.TagCollisionCount = -7;
    Place(0, 500, 300, 0, 0); // exactly on the right and bottom edges
    RunTick();
    EXPECT_EQ(Sim.Time, 1);
}

} // namespace
} // namespace velmox::test
