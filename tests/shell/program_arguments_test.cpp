// The window program's command line: files, options, their errors, and the texts of
// --help and --version.
#include "shell/program_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmox {
namespace {

using Action = ProgramArguments::Action;

struct Case {
    const char* name;
    std::vector<std::string> args;
    Action action;
    std::string file;
    bool startupOptions;
    std::string error; // a part of the message
};

TEST(ProgramArguments, LinesAreReadAsTheLauncherAndAUserTypeThem) {
    const std::vector<Case> cases = {
        {"nothing", {}, Action::Start, "", true, ""},
        {"a file", {"/home/ann/piston.SIM"}, Action::Start, "/home/ann/piston.SIM", true, ""},
        {"skip the options", {"--no-startup-options"}, Action::Start, "", false, ""},
        {"both, any order",
         {"gas.sim", "--no-startup-options"},
         Action::Start,
         "gas.sim",
         false,
         ""},
        {"a lone dash is a name", {"-"}, Action::Start, "-", true, ""},
        {"after -- a dash starts a name", {"--", "-odd.sim"}, Action::Start, "-odd.sim", true, ""},
        {"-- only once ends the options", {"--", "--"}, Action::Start, "--", true, ""},
        {"options after -- are names",
         {"--", "--no-startup-options"},
         Action::Start,
         "--no-startup-options",
         true,
         ""},
        {"help", {"--help"}, Action::ShowHelp, "", true, ""},
        {"short help", {"-h"}, Action::ShowHelp, "", true, ""},
        {"help beside the toolkit's options",
         {"-platform", "xcb", "--help"},
         Action::ShowHelp,
         "",
         true,
         ""},
        {"help wins over version", {"--version", "--help"}, Action::ShowHelp, "", true, ""},
        {"version", {"a.sim", "--version"}, Action::ShowVersion, "", true, ""},
        {"help after -- is a name", {"--", "--help"}, Action::Start, "--help", true, ""},
        {"unknown option", {"--tour"}, Action::Refuse, "", true, "unknown option '--tour'"},
        {"option with a value",
         {"--no-startup-options=1"},
         Action::Refuse,
         "",
         true,
         "unknown option '--no-startup-options=1'"},
        {"two files",
         {"a.sim", "b.sim"},
         Action::Refuse,
         "",
         true,
         "one simulation file at a time: got 'a.sim' and 'b.sim'"},
        {"empty name", {""}, Action::Refuse, "", true, "an empty file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramArguments parsed = ParseProgramArguments(c.args);
        EXPECT_EQ(parsed.action, c.action);
        if (c.action == Action::Refuse) {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
            continue;
        }
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.simulationFile, c.file);
        EXPECT_EQ(parsed.startupOptions, c.startupOptions);
    }
}

TEST(ProgramArguments, HelpNamesEveryOptionAndTheDataFolder) {
    const std::string help = ProgramHelpText("/opt/velmox/share/velmox");
    for (const char* part :
         {"Usage: velmox", "FILE.SIM", "--no-startup-options", "--help", "--version", "velmox.clr",
          "velmox.dir", "/opt/velmox/share/velmox/examples", "/opt/velmox/share/velmox/help"})
        EXPECT_NE(help.find(part), std::string::npos) << part;

    const std::string without = ProgramHelpText({});
    EXPECT_NE(without.find("No data folder"), std::string::npos);
    EXPECT_EQ(without.find("Example simulations:"), std::string::npos);
}

TEST(ProgramArguments, VersionIsOneLineWithTheProgramName) {
    const std::string version = ProgramVersionText();
    EXPECT_EQ(version.rfind("velmox ", 0), 0u);
    EXPECT_EQ(version.find('\n'), version.size() - 1);
    EXPECT_EQ(version.find("unknown"), std::string::npos);
}

} // namespace
} // namespace velmox
