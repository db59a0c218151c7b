#include "means.h"

#include "selection.h"

#include "core/guarded_sqrt.h"

namespace velmox {

Means ComputeMeans(int species, Flag sampleBox) {
    // The range and the mass it starts with; the mass switches to species two's where
    // the index reaches SpeciesOneCount, which only matters for the range of all molecules.
    const bool two = Sim.TwoSpecies != 0;
    IndexRange range = SpeciesRange(SpeciesCodeBoth);
    double m = 1.0;
    if (two && species == SpeciesCodeOne) {
        range = SpeciesRange(SpeciesCodeOne);
    } else if (two && species == SpeciesCodeTwo) {
        range = SpeciesRange(SpeciesCodeTwo);
        m = Sim.SpeciesTwoMass;
    }

    double energy = 0.0;
    double speed = 0.0;
    double square = 0.0;
    int count = 0;
    for (int i = range.first; i < range.end; ++i) {
        if (i == Sim.SpeciesOneCount && two) m = Sim.SpeciesTwoMass;
        if (sampleBox != 0 && !InSampleBox(i)) continue;
        const double v2 = Mol.Vx[i] * Mol.Vx[i] + Mol.Vy[i] * Mol.Vy[i];
        ++count;
        energy += m * v2 / 2.0;
        speed += GuardedSqrt(v2);
        square += v2;
    }

    Means means;
    means.Count = count;
    if (count != 0) {
        energy /= count;
        speed /= count;
        square /= count;
    }
    means.MeanKineticEnergy = energy;
    means.MeanSpeed = speed;
    means.RmsSpeed = GuardedSqrt(square);
    return means;
}

} // namespace velmox
