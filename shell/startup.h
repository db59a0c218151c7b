// Start-up of the window program: colours, the main window, the work directory, the
// first size and reset, and the startup options.
#pragma once

namespace velmox {

enum class StartUpResult { Started, AlreadyRunning, Failed };

struct StartUpOptions {
    // Refuse to start while another instance runs (tests start the program in-process
    // many times at once and leave this off).
    bool singleInstance = true;
    // Show the startup options once the loop runs (tests, and a start asked to skip
    // them, leave this off).
    bool startupOptions = true;
};

// Prepares the program in the order it needs: the colour table (from "velmox.clr" or
// the defaults), the single running instance, the main window, the pending reset, the
// work directory, showing the window, and the startup options posted. The message loop
// runs next.
StartUpResult StartProgram(const StartUpOptions& options = {});

// Takes the program down after the loop has ended (tests start it again).
void EndProgram();

} // namespace velmox
