#include "histograms.h"

#include "selection.h"

#include "core/guarded_sqrt.h"
#include "core/species.h"

#include <algorithm>
#include <cmath>

namespace velmox {

namespace {

constexpr int LastBin = HistogramBins - 1;

// trunc(v) kept within lo..hi; NaN gives lo. A bin index therefore never leaves its
// table, even for a centre outside the box or a speed above a held scale.
int ClampedTrunc(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(v);
}

std::int16_t LargestOf(const std::int16_t* counts, int n) {
    std::int16_t largest = 0;
    for (int k = 0; k < n; ++k)
        largest = std::max(largest, counts[k]);
    return largest < 1 ? std::int16_t{1} : largest;
}

void ClearHistogram(int n) {
    std::fill(Sim.Histogram, Sim.Histogram + n, std::int16_t{0});
}

bool Selected(int i, Flag sampleBox) {
    return sampleBox == 0 || InSampleBox(i);
}

// The scaling rule shared by the value histograms: unless the scale is held and has
// been computed before, it becomes the largest f(i) of the selection, passed through
// finish (the square root for speeds), and 1 when that is not positive.
template <typename F, typename Finish>
void UpdateScale(double& scale, Flag& unset, Flag hold, int species, Flag sampleBox, F f,
                 Finish finish) {
    if (hold != 0 && unset == 0) return;
    double s = 0.0;
    const IndexRange range = SpeciesRange(species);
    for (int i = range.first; i < range.end; ++i) {
        if (!Selected(i, sampleBox)) continue;
        const double v = f(i);
        if (v > s) s = v;
    }
    s = finish(s);
    if (s <= 0) s = 1;
    scale = s;
    unset = 0;
}

double SquaredSpeed(int i) {
    return Mol.Vx[i] * Mol.Vx[i] + Mol.Vy[i] * Mol.Vy[i];
}

// Kinetic energy of molecule i. The mass follows the index as the histogram walks its
// range, which is the species rule: mass 1 below SpeciesOneCount or with one species.
double KineticEnergy(int i) {
    return (Mol.Vx[i] * Mol.Vx[i] + Mol.Vy[i] * Mol.Vy[i]) * (MoleculeMass(i) / 2.0);
}

double Same(double s) {
    return s;
}

} // namespace

int DisplayGridColumns() {
    return std::clamp<int>(Sim.GridX, 1, MaxGridCells);
}

int DisplayGridRows() {
    return std::clamp<int>(Sim.GridY, 1, MaxGridCells);
}

std::int16_t SpeedHistogram(int species, Flag hold, Flag sampleBox) {
    ClearHistogram(HistogramBins);
    UpdateScale(Sim.SpeedScale, Sim.SpeedScaleUnset, hold, species, sampleBox, SquaredSpeed,
                GuardedSqrt);
    Sim.DistBinWidth = Sim.SpeedScale / 50.0;
    const IndexRange range = SpeciesRange(species);
    for (int i = range.first; i < range.end; ++i) {
        if (!Selected(i, sampleBox)) continue;
        const double s = GuardedSqrt(SquaredSpeed(i));
        ++Sim.Histogram[ClampedTrunc(s / Sim.SpeedScale * 49.99, 0, LastBin)];
    }
    return LargestOf(Sim.Histogram, HistogramBins);
}

std::int16_t VelocityHistogram(int species, Flag hold, Flag xComponent, Flag sampleBox) {
    ClearHistogram(HistogramBins);
    const double* component = xComponent != 0 ? Mol.Vx : Mol.Vy;
    UpdateScale(
        Sim.VelocityScale, Sim.VelocityScaleUnset, hold, species, sampleBox,
        [component](int i) { return std::fabs(component[i]); }, Same);
    Sim.DistBinWidth = Sim.VelocityScale / 25.0;
    const IndexRange range = SpeciesRange(species);
    for (int i = range.first; i < range.end; ++i) {
        if (!Selected(i, sampleBox)) continue;
        const double bin = std::floor(component[i] / Sim.VelocityScale * 24.99) + 24;
        ++Sim.Histogram[ClampedTrunc(bin, 0, LastBin)];
    }
    return LargestOf(Sim.Histogram, HistogramBins);
}

std::int16_t EnergyHistogram(int species, Flag hold, Flag sampleBox) {
    ClearHistogram(HistogramBins);
    UpdateScale(Sim.EnergyScale, Sim.EnergyScaleUnset, hold, species, sampleBox, KineticEnergy,
                Same);
    Sim.DistBinWidth = Sim.EnergyScale / 50.0;
    const IndexRange range = SpeciesRange(species);
    for (int i = range.first; i < range.end; ++i) {
        if (!Selected(i, sampleBox)) continue;
        const double bin = std::floor(KineticEnergy(i) / Sim.EnergyScale * 49.99);
        ++Sim.Histogram[ClampedTrunc(bin, 0, LastBin)];
    }
    return LargestOf(Sim.Histogram, HistogramBins);
}

std::int16_t PositionXHistogram(int species) {
    const int columns = DisplayGridColumns();
    ClearHistogram(columns);
    const IndexRange range = SpeciesRange(species);
    for (int i = range.first; i < range.end; ++i)
        ++Sim.Histogram[ClampedTrunc(Mol.X[i] / Sim.ClientWidth * columns, 0, columns - 1)];
    return LargestOf(Sim.Histogram, columns);
}

std::int16_t PositionYHistogram(int species) {
    const int rows = DisplayGridRows();
    const double height = Sim.ClientHeight;
    ClearHistogram(rows);
    const IndexRange range = SpeciesRange(species);
    for (int i = range.first; i < range.end; ++i) {
        double y = Mol.Y[i];
        if (y <= 0) y = 1.0;
        if (y >= height) y = height - 1;
        ++Sim.Histogram[ClampedTrunc((height - y) / height * rows, 0, rows - 1)];
    }
    return LargestOf(Sim.Histogram, rows);
}

std::int16_t GridMap(int species) {
    const int columns = DisplayGridColumns();
    const int rows = DisplayGridRows();
    for (int c = 0; c < columns; ++c)
        std::fill(Sim.GridHistogram[c], Sim.GridHistogram[c] + rows, std::int16_t{0});
    const IndexRange range = SpeciesRange(species);
    for (int i = range.first; i < range.end; ++i) {
        const int c = ClampedTrunc(Mol.X[i] / Sim.ClientWidth * columns, 0, columns - 1);
        const int r = ClampedTrunc(Mol.Y[i] / Sim.ClientHeight * rows, 0, rows - 1);
        ++Sim.GridHistogram[c][r];
    }
    std::int16_t largest = 1;
    for (int c = 0; c < columns; ++c)
        largest = std::max(largest, LargestOf(Sim.GridHistogram[c], rows));
    return largest;
}

} // namespace velmox
