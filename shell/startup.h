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
    // Show the startup options once the loop runs (tests, and a start asked to skip
    // them, leave this off).
    bool startupOptions = true;
};

// Prepares the program in the order it needs: the colour table (from "velmox.clr" or
// the defaults), the single running instance, the main window, the pending reset, the
// work directory, showing the window, and the startup options posted. The message loop
// runs next. While another instance runs, it is asked to bring its window to the front
// instead.
StartUpResult StartProgram(const StartUpOptions& options = {});

// Takes the program down after the loop has ended (tests start it again).
void EndProgram();

} // namespace velmox
