// The equilibrium distributions of a two-dimensional ideal gas, for overlaying on the
// speed, velocity-component and energy histograms: Maxwell-Boltzmann for speeds, a
// Gaussian for one velocity component, an exponential for kinetic energy.
//
// The temperature is that of the histogram's own selection: kT equals its mean kinetic
// energy (two degrees of freedom of kT / 2 each). With two masses in the selection the
// curve is the sum of each species' curve at that common temperature.
#pragma once

#include "core/sim_state.h"

namespace velmox {

enum class CurveKind { Speed, Velocity, Energy };

struct TheoryCurve {
    CurveKind kind = CurveKind::Speed;
    double kT = 0.0;        // 0 when the selection is empty or at rest: no curve
    int counts[2] = {0, 0}; // molecules of mass 1 and of mass SpeciesTwoMass
    double masses[2] = {1.0, 1.0};
    double binWidth = 0.0; // value units per counting bin of the histogram
};

// The curve for the molecules a histogram of that kind counts (species selection by
// index, only those inside the sample box when sampleBox is set), whose value scale is
// scale (SpeedScale, VelocityScale or EnergyScale after the histogram).
TheoryCurve MakeTheoryCurve(CurveKind kind, int species, Flag sampleBox, double scale);

// The value at a position along the histogram measured in bins (0 at the left edge of
// bin 0, 50 at the right edge of bin 49); for velocities bin 24 starts at zero.
double CurveValueAt(const TheoryCurve& curve, double binPosition);

// Molecules expected in one bin of the histogram at that value: the density of the
// distribution times the bin width, summed over the species.
double ExpectedCount(const TheoryCurve& curve, double value);

} // namespace velmox
