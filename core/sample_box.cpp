/*
 * Scans the live molecules once and splits those inside the box by index, overwriting both counts.
 */
#include "sample_box.h"

#include "species.h"

namespace velmox {

void CountSampleBox(int& countOne, int& countTwo) {
    countOne = 0;
    countTwo = 0;
    const SampleBoxRect& box = Sim.SampleBox;
    const double left = box.Left;
    const double top = box.Top;
    // A negative width puts right below left, so no centre passes the test and both counts stay
    // zero.
    const double right = left + box.Width;
    const double bottom = top + box.Height;
    const int n = LiveCount();
    for (int i = 0; i < n; ++i) {
        if (left <= Mol.X[i] && Mol.X[i] <= right && top <= Mol.Y[i] && Mol.Y[i] <= bottom) {
            if (i < Sim.SpeciesOneCount)
                ++countOne;
            else
                ++countTwo;
        }
    }
}

} // namespace velmox
