// A wrong command line ends with status 2 and one line on stderr that names the option,
// the values it accepts and the value given; nothing is run and nothing reaches stdout.
#include "cli_fixture.h"

#include <algorithm>

namespace velmox::test {
namespace {

using UsageErrors = CliTest;

TEST_F(UsageErrors, EachWrongOptionIsNamedWithItsRangeAndValue) {
    struct Case {
        std::vector<std::string> args;      // after "run"
        std::vector<std::string> mentioned; // all of these appear in the message
    };
    const Case cases[] = {
        {{}, {"--ticks", "required", "0 to 2147483647"}},
        {{"--ticks"}, {"--ticks", "value is required", "0 to 2147483647"}},
        {{"--ticks", "-1"}, {"--ticks", "0 to 2147483647", "\"-1\""}},
        {{"--ticks", "99999999999999999999"}, {"--ticks", "\"99999999999999999999\""}},
        {{"--ticks", "2147483648"}, {"--ticks", "\"2147483648\""}},
        {{"--ticks", "1e3"}, {"--ticks", "whole number", "\"1e3\""}},
        {{"--ticks", "10", "--seed", "-1"}, {"--seed", "0 to 9223372036854775807", "\"-1\""}},
        {{"--ticks", "10", "--every", "0"}, {"--every", "1 to 2147483647", "\"0\""}},
        {{"--ticks", "10", "--dump", ""}, {"--dump", "file name", "\"\""}},
        {{"--ticks", "10", "--molecules", "0"}, {"--molecules", "1 to 1000", "\"0\""}},
        {{"--ticks", "10", "--molecules", "1001"}, {"--molecules", "1 to 1000", "\"1001\""}},
        {{"--ticks", "10", "--molecules", ""}, {"--molecules", "1 to 1000", "\"\""}},
        {{"--ticks", "10", "--molecules", " 5"}, {"--molecules", "\" 5\""}},
        {{"--ticks", "10", "--molecules", "5.5"}, {"--molecules", "\"5.5\""}},
        {{"--ticks", "10", "--species-one", "51"}, {"--species-one", "0 to 50", "\"51\""}},
        {{"--ticks", "10", "--molecules", "8", "--species-one", "9"},
         {"--species-one", "0 to 8", "\"9\""}},
        {{"--ticks", "10", "--box", "1x1"}, {"--box", "10 to 32767", "\"1x1\""}},
        {{"--ticks", "10", "--box", "39x300", "--radius", "20"},
         {"--box", "40 to 32767", "\"39x300\""}},
        {{"--ticks", "10", "--box", "500"}, {"--box", "WIDTHxHEIGHT", "\"500\""}},
        {{"--ticks", "10", "--box", "500x300x2"}, {"--box", "\"500x300x2\""}},
        {{"--ticks", "10", "--box", "40000x300"}, {"--box", "32767", "\"40000x300\""}},
        {{"--ticks", "10", "--box", "-500x300"}, {"--box", "\"-500x300\""}},
        {{"--ticks", "10", "--radius", "0"}, {"--radius", "1 to 20", "\"0\""}},
        {{"--ticks", "10", "--radius-two", "21"}, {"--radius-two", "1 to 20", "\"21\""}},
        {{"--ticks", "10", "--mass-two", "nan"}, {"--mass-two", "1 to 1000", "\"nan\""}},
        {{"--ticks", "10", "--mass-two", "inf"}, {"--mass-two", "\"inf\""}},
        {{"--ticks", "10", "--mass-two", "0.99"}, {"--mass-two", "\"0.99\""}},
        {{"--ticks", "10", "--mass-two", "1e999"}, {"--mass-two", "\"1e999\""}},
        {{"--ticks", "10", "--gravity", "101"}, {"--gravity", "0 to 100", "\"101\""}},
        {{"--ticks", "10", "--max-speed", "-0.5"}, {"--max-speed", "0 to 1000", "\"-0.5\""}},
        {{"--ticks", "10", "--speed-weights", "1,2,3,4,5,6,7,8,9,10,11"},
         {"--speed-weights", "10 comma-separated", "0 to 1000", "11 given", "\"1,2,3"}},
        {{"--ticks", "10", "--speed-weights", "1,2,3"}, {"--speed-weights", "3 given"}},
        {{"--ticks", "10", "--speed-weights", "0,0,0,0,0,0,0,0,0,1001"},
         {"--speed-weights", "0 to 1000", "1001\""}},
        {{"--ticks", "10", "--speed-weights-two", "0,0,0,0,0,0,0,0,0,-1"},
         {"--speed-weights-two", "0 to 1000", "-1\""}},
        {{"--ticks", "10", "--one-species", "--speed-weights-two", "1,1,1,1,1,1,1,1,1,1"},
         {"--speed-weights-two", "--one-species", "\"1,1,1"}},
        {{"--ticks", "10", "--hole", "301"}, {"--hole", "0 to 300", "\"301\""}},
        {{"--ticks", "10", "--box", "500x100", "--hole", "101"}, {"--hole", "0 to 100"}},
        {{"--ticks", "10", "--wall-x", "19"}, {"--wall-x", "20 to 480", "\"19\""}},
        {{"--ticks", "10", "--wall-x", "481"}, {"--wall-x", "20 to 480", "\"481\""}},
        {{"--ticks", "10", "--box", "600x300", "--radius-two", "10", "--wall-x", "30"},
         {"--wall-x", "40 to 560", "\"30\""}},
        {{"--ticks", "10", "--box", "100x100", "--radius", "20", "--wall-x", "50"},
         {"--wall-x", "160 wide", "\"50\""}},
        {{"--ticks", "10", "--flow", "1"}, {"--flow", "L,R", "0 to 100", "\"1\""}},
        {{"--ticks", "10", "--flow", "1,101"}, {"--flow", "\"1,101\""}},
        {{"--ticks", "10", "--flow", "-1,5"}, {"--flow", "\"-1,5\""}},
        {{"--ticks", "10", "--tag", "50"}, {"--tag", "0 to 49", "\"50\""}},
        {{"--ticks", "10", "--molecules", "1", "--tag", "1"}, {"--tag", "0 to 0", "\"1\""}},
        {{"--ticks", "10", "--tag", "-1"}, {"--tag", "\"-1\""}},
        {{"--ticks", "10", "--molecules", "5", "--molecules", "6"},
         {"--molecules", "more than once", "1 to 1000"}},
        {{"--ticks", "10", "--tube=1"}, {"--tube", "takes no value"}},
        {{"--ticks", "10", "--frobnicate"}, {"\"--frobnicate\"", "--help"}},
        {{"--ticks", "10", "stray"}, {"\"stray\""}},
        {{"--ticks", "10", "--molecules", "1\n2"}, {"--molecules", "\"1?2\""}},
        {{"--ticks", "10", "--dump", std::string(500, 'a')}, {"--dump", "aaa...\""}},
        {{"--ticks", "10", "--sample-box", "0,0,499,299"}, {}}, // the largest box: accepted
        {{"--ticks", "10", "--sample-box", "0,0,500,10"},
         {"--sample-box", "500x300", "L + W at most 499", "\"0,0,500,10\""}},
        {{"--ticks", "10", "--sample-box", "10,290,5,10"}, {"T + H at most 299", "\"10,290"}},
        {{"--ticks", "10", "--box", "100x80", "--sample-box", "50,0,50,0"},
         {"100x80", "L + W at most 99"}},
        {{"--ticks", "10", "--sample-box", "-1,0,5,5"}, {"--sample-box", "\"-1,0,5,5\""}},
        {{"--ticks", "10", "--sample-box", "1,1,5,-5"}, {"--sample-box", "\"1,1,5,-5\""}},
        {{"--ticks", "10", "--sample-box", "1,2,3"}, {"--sample-box", "L,T,W,H"}},
        {{"--ticks", "10", "--sample-box", "1,2,3,x"}, {"--sample-box", "\"1,2,3,x\""}},
        {{"--ticks", "10", "--export", "mfp"}, {"--export", "KIND=FILE", "exit-times", "\"mfp\""}},
        {{"--ticks", "10", "--export", "exit-times="}, {"--export", "\"exit-times=\""}},
        {{"--ticks", "10", "--export", "histogram=h.txt"},
         {"--export", "needs --histogram", "\"histogram=h.txt\""}},
        {{"--ticks", "10", "--export", "traces=t.txt"},
         {"--export", "needs --trace", "\"traces=t.txt\""}},
        {{"--ticks", "10", "--export", "trace=t.txt"}, {"--export", "traces", "\"trace=t.txt\""}},
        {{"--ticks", "10", "--export", "mfp=m.txt"}, {"--export", "needs --mfp", "\"mfp=m.txt\""}},
        {{"--ticks", "10", "--export", "history=h.txt"}, {"needs --tag"}},
        {{"--ticks", "10", "--export", "samplebox=s.txt"}, {"needs --sample-box"}},
        {{"--ticks", "10", "--export", "full-dump=f.txt"}, {"needs --sample-box"}},
        {{"--ticks", "10", "--export", "exit-times=x.txt", "--export", "exit-times=x.txt"},
         {"--export", "\"x.txt\"", "twice"}},
        {{"--ticks", "10", "--dump", "x.txt", "--export", "exit-times=x.txt"}, {"twice"}},
        {{"--ticks", "10", "--export", "exit-times=a.txt", "exit-times=b.txt"},
         {"\"exit-times=b.txt\""}},
        {{"--ticks", "10", "--export-format", "SYLK"}, {"--export-format", "text, sylk or csv"}},
        {{"--ticks", "10", "--grid", "1,10"}, {"--grid", "2 to 20", "\"1,10\""}},
        {{"--ticks", "10", "--grid", "10,21"}, {"--grid", "2 to 20", "\"10,21\""}},
        {{"--ticks", "10", "--grid", "10"}, {"--grid", "X,Y", "\"10\""}},
        {{"--ticks", "10", "--running-mean", "1"}, {"--running-mean", "2 to 100", "\"1\""}},
        {{"--ticks", "10", "--running-mean", "101"}, {"--running-mean", "2 to 100", "\"101\""}},
        {{"--ticks", "10", "--histogram", "pressure"}, {"--histogram", "KIND", "\"pressure\""}},
        {{"--ticks", "10", "--histogram", "speed:all"}, {"--histogram", "both", "\"speed:all\""}},
        {{"--ticks", "10", "--histogram", "speed:one:box"}, {"--histogram", "--sample-box"}},
        {{"--ticks", "10", "--sample-box", "1,1,5,5", "--histogram", "grid:one:box"},
         {"--histogram", "speed, vx, vy and energy", "\"grid:one:box\""}},
        {{"--ticks", "10", "--sample-box", "1,1,5,5", "--histogram", "vx:two:inside"},
         {"--histogram", "\"vx:two:inside\""}},
        {{"--ticks", "10", "--histogram", "speed:one:box:x"},
         {"--histogram", "\"speed:one:box:x\""}},
        {{"--ticks", "10", "--histogram"}, {"--histogram", "value is required"}},
        {{"--ticks", "10", "--trace", "0"}, {"--trace", "1 to 23", "\"0\""}},
        {{"--ticks", "10", "--trace", "24"}, {"--trace", "1 to 23", "\"24\""}},
        {{"--ticks", "10", "--trace", "mean"}, {"--trace", "\"mean\""}},
        {{"--ticks", "10", "--trace", "1:all"}, {"--trace", "one, two or both", "\"1:all\""}},
        {{"--ticks", "10", "--trace", "1:one:box"}, {"--trace", "--sample-box", "\"1:one:box\""}},
        {{"--ticks", "10", "--sample-box", "1,1,5,5", "--trace", "4:one:box"},
         {"--trace", "1 to 3 and 8", "\"4:one:box\""}},
        {{"--ticks", "10", "--one-species", "--trace", "2:both"},
         {"--trace", "--one-species", "\"2:both\""}},
        {{"--ticks", "10", "--trace", "1", "--trace", "2", "--trace", "3", "--trace", "4",
          "--trace", "5",  "--trace", "6", "--trace", "7", "--trace", "8", "--trace", "9"},
         {"--trace", "9 times", "8 traces"}},
        {{"--ticks", "10", "--sample-every", "0"}, {"--sample-every", "1 to 100", "\"0\""}},
        {{"--ticks", "10", "--sample-every", "101"}, {"--sample-every", "1 to 100", "\"101\""}},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        SCOPED_TRACE(shown);
        const CliResult result = Run(c.args);
        if (c.mentioned.empty()) {
            EXPECT_EQ(result.status, 0) << result.err;
            continue;
        }
        EXPECT_EQ(result.status, cli::ExitUsage);
        EXPECT_EQ(result.out, "");
        ASSERT_FALSE(result.err.empty());
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.err.back(), '\n');
        EXPECT_EQ(result.err.rfind("velmox-cli: ", 0), 0u) << result.err;
        for (const std::string& m : c.mentioned)
            EXPECT_NE(result.err.find(m), std::string::npos)
                << "missing " << m << " in " << result.err;
    }
}

TEST_F(UsageErrors, CommandLinesWithoutARunAreRefused) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"walk"}, {"--bogus"}, {"run", "run"}}) {
        const CliResult result = RunRaw(args);
        EXPECT_EQ(result.status, cli::ExitUsage);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST_F(UsageErrors, DumpFileThatCannotBeCreatedIsRefusedBeforeTheRun) {
    const CliResult result = Run({"--ticks", "1000000", "--dump", "/nonexistent-dir/x.csv"});
    EXPECT_EQ(result.status, cli::ExitUsage);
    EXPECT_NE(result.err.find("--dump"), std::string::npos);
    EXPECT_NE(result.err.find("/nonexistent-dir/x.csv"), std::string::npos);
    EXPECT_EQ(Sim.Time, 0); // nothing ran
}

TEST_F(UsageErrors, HelpAndVersionSucceedOnStdout) {
    const CliResult help = RunRaw({"run", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* option : {"--ticks",
                               "--seed",
                               "--every",
                               "--dump",
                               "--quiet",
                               "--box",
                               "--molecules",
                               "--species-one",
                               "--one-species",
                               "--radius",
                               "--radius-two",
                               "--mass-two",
                               "--gravity",
                               "--max-speed",
                               "--speed-weights",
                               "--speed-weights-two",
                               "--wall",
                               "--hole",
                               "--wall-x",
                               "--tube",
                               "--recirculate",
                               "--free-wall",
                               "--randomising-walls",
                               "--flow",
                               "--no-collisions",
                               "--mfp",
                               "--tag",
                               "--sample-box",
                               "--grid",
                               "--running-mean",
                               "--histogram",
                               "--trace",
                               "--sample-every",
                               "--export KIND=FILE",
                               "--export-format",
                               "Exit status"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    const CliResult top = RunRaw({"--help"});
    EXPECT_EQ(top.status, 0);
    EXPECT_NE(top.out.find("run"), std::string::npos);

    const CliResult version = RunRaw({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("velmox-cli ", 0), 0u);
}

} // namespace
} // namespace velmox::test
