// The Molecule Info dialog of the modify mode: the picked molecule's number, position,
// velocity and speed, following the drags with the values the molecule will get.
// Done ends the modify mode; Close only closes the dialog.
#pragma once

namespace velmox {

// Set Up / Modify: opens the modeless dialog (kept in MoleculeInfoWindow) unless it is
// open, and starts the modify mode.
void StartModifyMode();

// The end of the modify mode: the collision regions are rebuilt from the positions
// (pulling every molecule inside the outer walls), the mode and the pick are cleared
// and a left click tags again when Tag One is on.
void EndModifyMode();

} // namespace velmox
