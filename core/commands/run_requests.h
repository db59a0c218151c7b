// What Run, Step One tick, Zero Speeds and the end of modify mode do to the
// program-wide state. The run driver does the work; these only set the requests.
#pragma once

namespace velmox {

// The text of the Run item for the present state: "&Stop" while the gas runs or steps,
// "&Run" while it is idle. Whatever set Running and StepsLeft, the item then says what
// choosing it does (also for a run going on under a step request that has ended).
const char* RunItemText();

// 6 Run / Stop: a step request in progress is cancelled, keeping its remaining ticks
// for the Step N dialog; otherwise the continuous run flips.
void FlipRunRequest();

// 3 Parameters...: the dialog opens on a gas standing still. A step request in progress
// ends as if its last tick had run; true when there was one. (A continuous run is
// stopped by command 6, which the caller sends.)
bool EndStepRequest();

// The end of modify mode (command 6, and the Molecule Info dialog's Done): the regions
// are rebuilt from the positions, every molecule pulled inside the outer walls, and a
// click tags a molecule again if Tag One is on.
void EndModifyMode();

// 6 Run / Stop in full for a program without a Molecule Info dialog: the end of modify
// mode, the flip, the item text through the host.
void ApplyRunCommand();

// 7 Step One tick: one more tick; a step request in progress gives up its remaining
// ticks to the Step N dialog.
void StepOneTick();

// 46 Zero Speeds: every live molecule stops where it is.
void ZeroSpeeds();

} // namespace velmox
