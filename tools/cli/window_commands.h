// The state changes that the window program's menu commands, dialogs and mouse make,
// for a program without a window. Each function does what its counterpart does to the
// program-wide state; drawing, menu check marks and beeps have no headless equivalent.
#pragma once

#include "run_options.h"

namespace velmox::cli {

// Closing the Simulation Parameters dialog with Ok after moving its scroll bars to the
// values given (unset ones keep theirs): a changed molecule count asks for a reset and
// recomputes both speed tables' counts, a changed interaction radius rebuilds the regions.
void ApplyParameters(const RunOptions& options);

// The Initial speed distribution dialog: opened, the given tables set (species one's
// table, or the one table of a single species, then species two's), closed.
void EditSpeedTables(const std::optional<SpeedWeightTable>& one,
                     const std::optional<SpeedWeightTable>& two);

// Sizing the hole with the mouse: a hole of the given height about the middle of the box.
void SizeHole(int height);

// Dragging the dividing wall with the mouse to column x.
void PlaceWall(int x);

// Setting the sample box up with the mouse, ending with the box given.
void DefineSampleBox(const SampleBoxRect& box);

// The Grid size dialog closed with Ok: the display grid's columns and rows.
void SetGridSize(int columns, int rows);

// Tagging molecule i: Tag One switched on, then the molecule picked with the mouse.
void TagMolecule(int i);

// The menu switches, each as its command turns it on (or off, where that is the
// direction named).
void SwitchTwoSpeciesOff();      // 9
void SwitchRescaleMaxSpeedOff(); // 52
void SwitchHoleInWallOn();       // 4: flow boundaries go; the gas is reset later
void SwitchTubeOnHoleOn();       // 29: flow boundaries go, the wall comes
void SwitchRecirculateOn();      // 31: the recirculation count restarts
void SwitchFreeWallOn();         // 53: the wall starts at rest where it stands
void SwitchRandomisingWallsOn(); // 38
void SwitchFlowBoundariesOn();   // 103: wall, hole and tube go; the flow counts restart
void SetFlowRates(int nthLeft, int nthRight); // the Flow rates dialog
void SwitchCollisionsOff();                   // 8
void SwitchMfpCalcsOn();                      // 12

} // namespace velmox::cli
