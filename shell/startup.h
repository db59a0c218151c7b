// Start-up of the window program: colours, the main window, the work directory, the
// first size and reset, and the startup options.
#pragma once

#include <string>

namespace velmox {

enum class StartUpResult { Started, AlreadyRunning, Failed };

struct StartUpOptions {
    // Refuse to start while another instance runs (tests start the program in-process
    // many times at once and leave this off).
    bool singleInstance = true;
    // Post the command that shows the startup options (off with --no-startup-options,
    // and in tests that do not work them).
    bool showStartupOptions = true;
    // The simulation file named on the command line, empty for none (start-up does not
    // open it yet).
    std::string simulationFile{};
};

// Prepares the program in the order it needs: the colour table (from "velmox.clr" or
// the defaults), the single running instance, the main window, the pending reset, the
// work directory, showing the window, and the startup options posted unless the options
// say not to. The message loop runs next.
StartUpResult StartProgram(const StartUpOptions& options = {});

// Takes the program down after the loop has ended (tests start it again).
void EndProgram();

} // namespace velmox
