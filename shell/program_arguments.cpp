#include "shell/program_arguments.h"

#include "files/data_folder.h"

#include <algorithm>

#ifndef VELMOX_VERSION
#define VELMOX_VERSION "unknown"
#endif

namespace velmox {

namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

ProgramArguments Refused(std::string error) {
    ProgramArguments refused;
    refused.action = ProgramArguments::Action::Refuse;
    refused.error = std::move(error);
    return refused;
}

} // namespace

ProgramArguments ParseProgramArguments(std::span<const std::string> args) {
    const auto optionsEnd = std::find(args.begin(), args.end(), "--");
    for (auto it = args.begin(); it != optionsEnd; ++it) {
        if (*it == "--help" || *it == "-h") return {.action = ProgramArguments::Action::ShowHelp};
    }
    for (auto it = args.begin(); it != optionsEnd; ++it) {
        if (*it == "--version") return {.action = ProgramArguments::Action::ShowVersion};
    }

    ProgramArguments parsed;
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (it == optionsEnd) continue; // the "--" itself
        const std::string& arg = *it;
        // After "--" everything is a file name; "-" alone is one anywhere.
        if (it < optionsEnd && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--no-startup-options") {
                parsed.startupOptions = false;
                continue;
            }
            return Refused("unknown option " + Quoted(arg));
        }
        if (arg.empty()) return Refused("an empty file name");
        if (!parsed.simulationFile.empty())
            return Refused("one simulation file at a time: got " + Quoted(parsed.simulationFile) +
                           " and " + Quoted(arg));
        parsed.simulationFile = arg;
    }
    return parsed;
}

std::string ProgramHelpText(const std::filesystem::path& dataFolder) {
    std::string text =
        "Usage: velmox [--no-startup-options] [FILE.SIM]\n"
        "       velmox --help | --version\n"
        "\n"
        "VELMOX, an interactive simulator of a two-dimensional gas.\n"
        "\n"
        "  FILE.SIM               open this simulation file instead of showing the\n"
        "                         startup options\n"
        "  --no-startup-options   start without showing the startup options\n"
        "  -h, --help             show this help and exit\n"
        "  --version              show the version and exit\n"
        "\n"
        "Qt's own options (-platform, -style, -geometry, ...) are accepted too.\n"
        "The colour table \"velmox.clr\" and the work directory \"velmox.dir\" are kept\n"
        "in the folder the program is started in.\n"
        "\n";
    if (dataFolder.empty()) {
        text += "No data folder was found beside the program: the quick tour finds its\n"
                "examples in the current folder only.\n";
    } else {
        text += "Example simulations: " + (dataFolder / ExamplesFolderName).string() + "\n";
        text += "Help pages:          " + (dataFolder / HelpFolderName).string() + "\n";
    }
    text += "\nSee velmox(1) and velmox-cli(1) for the runner without a window.\n";
    return text;
}

std::string ProgramVersionText() {
    return std::string("velmox ") + VELMOX_VERSION + "\n";
}

} // namespace velmox
