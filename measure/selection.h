// Which molecules a measurement looks at: the species selection rule and the sample
// box filter, shared by the histograms, the means and the viewers.
#pragma once

namespace velmox {

// A half-open range of molecule indices, first to end - 1.
struct IndexRange {
    int first = 0;
    int end = 0;

    int Size() const { return end > first ? end - first : 0; }
};

// The indices a species selection code stands for, by index whatever TwoSpecies is:
// 9 (One) is 0 .. SpeciesOneCount - 1, 10 (Two) is SpeciesOneCount .. MoleculeCount - 1,
// any other code every live molecule. Only live molecules are included, so after
// molecules have left through the tube One never reaches into the exit-time slots.
IndexRange SpeciesRange(int species);

// True when the centre of molecule i lies inside the sample box, all four edges
// included; the box's integer edges are summed first and compared with the positions.
bool InSampleBox(int i);

} // namespace velmox
