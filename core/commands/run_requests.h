// What Run, Step One tick, Zero Speeds and the end of modify mode do to the
// program-wide state. The run driver does the work; these only set the requests.
#pragma once

namespace velmox {

// 6 Run / Stop, step 1: the text the Run item gets, "&Stop" when the gas is about to
// start and "&Run" otherwise.
const char* RunItemTextAfterRunCommand();

// 6 Run / Stop, step 3: a step request in progress is cancelled, keeping its remaining
// ticks for the Step N dialog; otherwise the continuous run flips.
void FlipRunRequest();

// The end of modify mode (command 6, and the Molecule Info dialog's Done): the regions
// are rebuilt from the positions, every molecule pulled inside the outer walls, and a
// click tags a molecule again if Tag One is on.
void EndModifyMode();

// 6 Run / Stop in full for a program without a Molecule Info dialog: the item text
// through the host, the end of modify mode, the flip.
void ApplyRunCommand();

// 7 Step One tick: one more tick; a step request in progress gives up its remaining
// ticks to the Step N dialog.
void StepOneTick();

// 46 Zero Speeds: every live molecule stops where it is.
void ZeroSpeeds();

} // namespace velmox
