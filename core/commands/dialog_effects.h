// What the set-up dialogs do to the program-wide state when they are used, apart from
// their windows: the Simulation Parameters dialog's Ok and the Initial speed
// distribution dialog from opening to closing.
#pragma once

namespace velmox {

// The Simulation Parameters dialog's Ok after the molecule counts changed: the gas is
// placed afresh at the next loop pass with the counts shown, and both speed tables'
// counts are recomputed for them.
void AcceptNewMoleculeCounts();

// The Initial speed distribution dialog opens on species one's table (the one table of
// every molecule with one species): the counts of both tables are worked out, fresh
// near-flat weights drawn for a table that carries no information, and from now on
// resets keep the user's tables. True when species one's weights were drawn afresh.
bool OpenSpeedTables();

// Its species buttons: 0 One, 1 Two, 2 Both. Two asks for species two's table and
// Both for one table for every molecule; without two species either falls back to the
// one table and is refused (the dialog beeps). The counts of the table now edited are
// worked out again.
struct SpeedTableChoice {
    bool accepted; // false: refused without two species
    bool redrawn;  // the table's weights were drawn afresh
};
SpeedTableChoice SelectSpeedTable(int button);

// A weight bar moved: bin `bin` of the table being edited gets weight w (kept in
// 0..1000) and the table's counts are recomputed. True when the weights were drawn
// afresh because the table carried no information.
bool SetSpeedWeight(int bin, int w);

// Closing it (Ok, Cancel or the close box): every molecule gets a velocity from the
// tables.
void CloseSpeedTables();

} // namespace velmox
