// The run driver: one tick of the whole gas.
#pragma once

namespace velmox {

// Advances the gas by one tick. Each molecule in index order is erased, moved (its
// trail drawn), put back inside its walls, drawn again, filed in its collision region
// and collided with its neighbours. Then the open viewers are asked to refresh, the
// tick is counted, the pressure rings are kept and the free wall moves.
//
// Broken region lists are fatal: a "Data Structure Error!" box, then the quit command
// is posted and the rest of the molecules are skipped.
void RunTick();

} // namespace velmox
