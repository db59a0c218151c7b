// Start-up of the window program: colours, the main window, the work directory, the
// first size and reset, and the startup options.
#pragma once

#include <string>

namespace velmox {

// AlreadyRunning: another instance runs and has brought its window to the front;
// AlreadyRunningUnanswered: another instance runs but did not answer.
enum class StartUpResult { Started, AlreadyRunning, AlreadyRunningUnanswered, Failed };

struct StartUpOptions {
    // Refuse to start while another instance runs (tests start the program in-process
    // many times at once and leave this off).
    bool singleInstance = true;
    // The name of the instance lock (tests give one of their own).
    std::string instanceName = "velmox";
    // Post the command that shows the startup options (off with --no-startup-options,
    // and in tests that do not work them).
    bool showStartupOptions = true;
    // The simulation file named on the command line, empty for none: read once the
    // window is shown, instead of the startup options.
    std::string simulationFile{};
};

// Prepares the program in the order it needs: the colour table (from "velmox.clr" or
// the defaults), the single running instance, the main window, the pending reset, the
// work directory, showing the window, then the simulation file named (read) or else
// the startup options (posted) unless the options say not to. The message loop runs
// next. While another instance runs, it is asked to bring its window to the front
// instead.
StartUpResult StartProgram(const StartUpOptions& options = {});

// Takes the program down after the loop has ended (tests start it again).
void EndProgram();

} // namespace velmox
