// The window program's command line: an optional simulation file and a few options.
// Plain C++, so that main can answer --help and --version before the toolkit starts
// (which needs a display).
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace velmox {

struct ProgramArguments {
    enum class Action { Start, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Start;
    std::string simulationFile{}; // FILE.SIM given on the line; empty for none
    bool startupOptions = true;   // false with --no-startup-options
    std::string error{};          // with Refuse: what is wrong, in one line
};

// Reads the arguments after the program name. --help (-h) and --version anywhere before
// "--" win over everything else, so they answer even while the toolkit's own options
// (-platform, -style, ...) are still on the line; the toolkit removes those before the
// line is read for starting. "--" ends the options; one file at most.
ProgramArguments ParseProgramArguments(std::span<const std::string> args);

// The text of --help, naming the data folder the examples and help pages are in (empty
// when the program has none).
std::string ProgramHelpText(const std::filesystem::path& dataFolder);

// The text of --version.
std::string ProgramVersionText();

} // namespace velmox
