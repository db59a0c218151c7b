// The runner's loop and host: reports every K ticks, stopping when the gas is empty or
// the region lists break, the commands the core sends, and the progress bar.
#include "cli_fixture.h"

#include "tools/cli/collision_tally.h"
#include "tools/cli/headless_host.h"
#include "tools/cli/setup.h"
#include "tools/cli/tick_loop.h"

#include "core/guarded_sqrt.h"
#include "core/scenarios.h"

namespace velmox::test {
namespace {

using RunLoop = CliTest;

TEST_F(RunLoop, EveryKTicksOneObjectBeforeTheFinalOne) {
    struct Case {
        int ticks, every;
        std::vector<int> times;
    };
    const Case cases[] = {
        {100, 30, {30, 60, 90, 100}}, {100, 50, {50, 100}}, {100, 100, {100}},
        {100, 1000, {100}},           {3, 1, {1, 2, 3}},    {0, 5, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ticks << " ticks, every " << c.every);
        const CliResult result = Run({"--ticks", std::to_string(c.ticks), "--every",
                                      std::to_string(c.every), "--seed", "1"});
        ASSERT_EQ(result.status, 0);
        const std::vector<Json> objects = result.Objects();
        ASSERT_EQ(objects.size(), c.times.size());
        for (std::size_t k = 0; k < objects.size(); ++k) {
            const bool last = k + 1 == objects.size();
            EXPECT_EQ(objects[k]["time"], c.times[k]);
            EXPECT_EQ(objects[k]["final"], last);
            EXPECT_EQ(objects[k]["status"], last ? "completed" : "running");
            EXPECT_EQ(objects[k].contains("setup"), last);
        }
    }
}

TEST_F(RunLoop, IntermediateObjectsEqualAShorterRun) {
    const Json partial = Run({"--ticks", "500", "--every", "200", "--seed", "3"}).Objects()[1];
    ProgramStartState();
    Json shorter = Run({"--ticks", "400", "--seed", "3"}).Final();
    shorter.erase("setup");
    shorter["status"] = "running";
    shorter["final"] = false;
    EXPECT_EQ(partial, shorter);
}

class HeadlessRun : public RunLoop {
  protected:
    void SetUp() override {
        RunLoop::SetUp();
        SetHost(&host);
    }
    cli::HeadlessHost host{1'000'000'000};
};

TEST_F(HeadlessRun, CommandNineSwitchesTwoSpeciesOffBeforeAnyMoleculeMoves) {
    PrepareScenario(*FindScenario("wall"), 20);
    Sim.TubeOnHole = 1;
    ASSERT_EQ(Sim.TwoSpecies, 1);
    const cli::LoopResult result = cli::RunTicks(1, host, {});
    EXPECT_EQ(result.status, cli::RunStatus::Completed);
    EXPECT_EQ(Sim.TwoSpecies, 0);
}

TEST_F(HeadlessRun, BrokenRegionListsStopTheRunAsFatal) {
    PrepareScenario(*FindScenario("closed"), 20);
    Mol.Vx[5] = Mol.Vy[5] = 0.0; // stays in its region, so its links are not rewritten
    Mol.RegionNext[5] = 5;       // a molecule linked to itself
    const cli::LoopResult result = cli::RunTicks(100, host, {});
    EXPECT_EQ(result.status, cli::RunStatus::RegionError);
    EXPECT_EQ(result.ticksRun, 1);
    EXPECT_NE(host.ErrorText().find("Program will abort"), std::string_view::npos);
}

TEST_F(HeadlessRun, NegativeSquareRootsAreCountedWithoutStopping) {
    PrepareScenario(*FindScenario("closed"), 20);
    EXPECT_EQ(GuardedSqrt(-4.0), 2.0);
    GuardedSqrt(-1.0);
    EXPECT_EQ(host.SquareRootWarnings(), 2);
    EXPECT_FALSE(host.StopRequested());
    EXPECT_EQ(cli::RunTicks(10, host, {}).status, cli::RunStatus::Completed);
}

TEST_F(HeadlessRun, SetUpResetsFromTheHostClock) {
    cli::RunOptions options;
    cli::ApplySetup(options, host);
    const double x = Mol.X[10];
    cli::HeadlessHost other(1'000'000'001);
    SetHost(&other);
    cli::ApplySetup(options, other);
    EXPECT_NE(Mol.X[10], x);
    SetHost(&host);
    cli::ApplySetup(options, host);
    EXPECT_EQ(Mol.X[10], x);
}

TEST_F(RunLoop, CollisionTallyFollowsCountsPastTheirSixteenBits) {
    ProgramStartState();
    Sim.MoleculeCount = 2;
    Mol.MfpCollisions[0] = 32000;
    Mol.MfpCollisions[1] = 5;
    cli::CollisionTally follow(false);
    cli::CollisionTally watch(true);
    // Molecule 0 gains 1536 collisions and its counter wraps to -32000.
    Mol.MfpCollisions[0] = static_cast<std::int16_t>(-32000);
    Mol.MfpCollisions[1] = 15;
    follow.Observe();
    watch.Observe();
    EXPECT_EQ(follow.Total(), 32000 + 1536 + 15);
    EXPECT_FALSE(follow.Lost());
    EXPECT_TRUE(watch.Lost());
    // A second round past zero is followed as well.
    Mol.MfpCollisions[0] = 1000;
    follow.Observe();
    EXPECT_EQ(follow.Total(), 32000 + 1536 + 33000 + 15);
}

TEST_F(RunLoop, ProgressBarOnlyOnATerminalForALongRunWithoutQuiet) {
    double now = 0.0;
    environment.steadySeconds = [&now] { return now += 0.2; };
    struct Case {
        bool terminal;
        bool quiet;
        bool drawn;
    };
    for (const Case& c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "terminal " << c.terminal << ", quiet " << c.quiet);
        environment.stderrIsTerminal = c.terminal;
        now = 0.0;
        std::vector<std::string> options = {"--ticks", "5000", "--seed", "1"};
        if (c.quiet) options.push_back("--quiet");
        const CliResult result = Run(options);
        ASSERT_EQ(result.status, 0);
        if (c.drawn) {
            EXPECT_NE(result.err.find("ticks/s"), std::string::npos);
            EXPECT_NE(result.err.find("left"), std::string::npos);
            // The bar is erased at the end, so the line is clean for what follows.
            EXPECT_EQ(result.err.substr(result.err.size() - 4), "\r\x1b[K");
        } else {
            EXPECT_EQ(result.err, "");
        }
        EXPECT_EQ(result.Final()["time"], 5000); // stdout is untouched by the bar
    }
}

TEST_F(RunLoop, ShortRunShowsNoProgressBar) {
    environment.stderrIsTerminal = true;
    environment.steadySeconds = [] { return 0.5; }; // the clock stays within the first second
    EXPECT_EQ(Run({"--ticks", "5000", "--seed", "1"}).err, "");
}

} // namespace
} // namespace velmox::test
