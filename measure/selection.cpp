#include "selection.h"

#include "core/sim_state.h"
#include "core/species.h"

#include <algorithm>

namespace velmox {

IndexRange SpeciesRange(int species) {
    const int live = LiveCount();
    const int boundary = std::clamp<int>(Sim.SpeciesOneCount, 0, live);
    if (species == SpeciesCodeOne) return {0, boundary};
    if (species == SpeciesCodeTwo) return {boundary, live};
    return {0, live};
}

bool InSampleBox(int i) {
    const SampleBoxRect& box = Sim.SampleBox;
    const int right = box.Left + box.Width;
    const int bottom = box.Top + box.Height;
    return box.Left <= Mol.X[i] && Mol.X[i] <= right && box.Top <= Mol.Y[i] && Mol.Y[i] <= bottom;
}

} // namespace velmox
