// The main window's commands as they act on the program-wide state alone, for a
// program without windows: the runner, a simulation file read headless, and tests.
//
// The window program does the same through its own command handling, which calls the
// same state effects and adds menus, marks, dialogs and repaints.
#pragma once

namespace velmox {

// Carries out the state effect of one command. Commands that a command sends go
// through the current host (which may call this again), posted ones are queued by it.
// Returns false for a command without an effect of its own on the state: one that
// opens a dialog, shows a box, exports, draws, or has no meaning.
bool ApplyStateCommand(int command);

} // namespace velmox
