// The program's single message loop, which is also the engine of the simulation: it
// handles messages first, runs one tick while the queue is empty and the gas runs or
// steps, and carries out a pending reset after every pass.
#pragma once

namespace velmox {

// What one pass of the loop did.
enum class LoopPass { Message, Tick, Waited, Quit };

// One pass: a message if one waits (offered first to the four dialogs with keyboard
// handling), else a tick when it is time for one, else a wait in the toolkit; then the
// pending reset. Returns Quit, with exitCode set, when the quit message arrives.
LoopPass RunLoopPass(int& exitCode);

// Runs passes until the quit message arrives; returns its exit code.
int RunMessageLoop();

} // namespace velmox
