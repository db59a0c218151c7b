#include "theory_curve.h"

#include "selection.h"

#include "core/species.h"

#include <cmath>

namespace velmox {

namespace {

// The counting bins of the histograms: trunc(v / scale x 49.99) for speeds and
// energies, floor(v / scale x 24.99) + 24 for a velocity component.
double BinsPerScale(CurveKind kind) {
    return kind == CurveKind::Velocity ? 24.99 : 49.99;
}

} // namespace

TheoryCurve MakeTheoryCurve(CurveKind kind, int species, Flag sampleBox, double scale) {
    TheoryCurve curve;
    curve.kind = kind;
    curve.masses[1] = Sim.SpeciesTwoMass;
    curve.binWidth = scale / BinsPerScale(kind);
    double energy = 0.0;
    const IndexRange range = SpeciesRange(species);
    for (int i = range.first; i < range.end; ++i) {
        if (sampleBox != 0 && !InSampleBox(i)) continue;
        const double m = MoleculeMass(i);
        energy += m * (Mol.Vx[i] * Mol.Vx[i] + Mol.Vy[i] * Mol.Vy[i]) / 2.0;
        ++curve.counts[IsSpeciesTwo(i) ? 1 : 0];
    }
    const int n = curve.counts[0] + curve.counts[1];
    if (n > 0 && energy > 0.0) curve.kT = energy / n;
    return curve;
}

double CurveValueAt(const TheoryCurve& curve, double binPosition) {
    if (curve.kind == CurveKind::Velocity) return (binPosition - 24.0) * curve.binWidth;
    return binPosition * curve.binWidth;
}

double ExpectedCount(const TheoryCurve& curve, double value) {
    if (!(curve.kT > 0.0)) return 0.0;
    const double kT = curve.kT;
    double density = 0.0;
    for (int s = 0; s < 2; ++s) {
        const double n = curve.counts[s];
        const double m = curve.masses[s];
        if (n == 0) continue;
        switch (curve.kind) {
        case CurveKind::Speed:
            if (value > 0)
                density += n * (m * value / kT) * std::exp(-m * value * value / (2 * kT));
            break;
        case CurveKind::Velocity:
            density += n * std::sqrt(m / (2 * std::acos(-1.0) * kT)) *
                       std::exp(-m * value * value / (2 * kT));
            break;
        case CurveKind::Energy:
            if (value >= 0) density += n / kT * std::exp(-value / kT);
            break;
        }
    }
    return density * curve.binWidth;
}

} // namespace velmox
