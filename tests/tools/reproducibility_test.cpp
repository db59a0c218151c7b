// The same options and seed give the same output bit for bit; the seed is what the
// reset reads from the clock.
#include "cli_fixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace velmox::test {
namespace {

using Reproducibility = CliTest;

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(Reproducibility, SameOptionsAndSeedGiveTheSameBytes) {
    // A name of this process's own: build trees of other checkouts may run the same test.
    const std::string dump =
        testing::TempDir() + "velmox_cli_repeat_" + std::to_string(getpid()) + ".csv";
    const std::vector<std::vector<std::string>> setups = {
        {"--molecules", "200", "--mass-two", "3", "--every", "100"},
        {"--tube", "--mfp", "--tag", "5"},
        {"--wall", "--free-wall", "--gravity", "60", "--randomising-walls"},
        {"--flow", "1,10", "--speed-weights", "0,0,100,300,500,300,100,0,0,0"},
    };
    for (std::vector<std::string> setup : setups) {
        setup.insert(setup.end(), {"--ticks", "600", "--seed", "1234567", "--dump", dump});
        const CliResult first = Run(setup);
        const std::string firstDump = FileText(dump);
        ProgramStartState();
        const CliResult second = Run(setup);
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out, second.out);
        EXPECT_EQ(firstDump, FileText(dump));
        EXPECT_GT(firstDump.size(), 100u);
    }
    std::remove(dump.c_str());
}

TEST_F(Reproducibility, AnotherSeedGivesAnotherGas) {
    const std::string a = Run({"--ticks", "100", "--seed", "1"}).out;
    const std::string b = Run({"--ticks", "100", "--seed", "2"}).out;
    EXPECT_NE(Json::parse(a)["mean_speed"], Json::parse(b)["mean_speed"]);
}

TEST_F(Reproducibility, OnlyTheLowSixteenBitsOfTheSeedCount) {
    Json a = Run({"--ticks", "100", "--seed", "7"}).Final();
    Json b = Run({"--ticks", "100", "--seed", std::to_string(7 + 65536 * 3)}).Final();
    EXPECT_EQ(b["seed"], 7 + 65536 * 3);
    a.erase("seed");
    b.erase("seed");
    EXPECT_EQ(a, b);
}

TEST_F(Reproducibility, WithoutSeedTheClockIsReadOnceAndReported) {
    environment.calendarSeconds = [] { return std::int64_t{1'700'000'123}; };
    const CliResult clocked = Run({"--ticks", "100", "--wall"});
    ProgramStartState();
    const CliResult seeded = Run({"--ticks", "100", "--wall", "--seed", "1700000123"});
    EXPECT_EQ(clocked.Final()["seed"], 1'700'000'123);
    EXPECT_EQ(clocked.out, seeded.out);
}

TEST_F(Reproducibility, ARunDoesNotDependOnWhatRanBefore) {
    const std::vector<std::string> setup = {"--ticks", "300", "--seed", "11", "--wall"};
    const std::string fresh = Run(setup).out;
    Run({"--tube", "--molecules", "900", "--radius", "9", "--ticks", "50", "--mfp", "--tag", "4"});
    EXPECT_EQ(Run(setup).out, fresh);
}

} // namespace
} // namespace velmox::test
