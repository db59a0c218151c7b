#include "entropy.h"

#include "selection.h"

#include "core/guarded_sqrt.h"
#include "core/sim_state.h"

#include <cmath>

namespace velmox {

namespace {

// Index of a cell or interval: trunc(v), with everything above the last folded into it;
// a position left of or above the box (and NaN) counts in the first.
int FoldedIndex(double v, int last) {
    if (!(v > 0)) return 0;
    if (v >= last) return last;
    return static_cast<int>(v);
}

// ln k for k = 0..MaxMolecules, each the value std::log gives, taken once: the sums
// below are then the same to the last bit, at a fraction of the cost (the dialog
// refreshes after every tick).
const double* LogTable() {
    static const auto table = [] {
        static double logs[MaxMolecules + 1] = {};
        for (int k = 1; k <= MaxMolecules; ++k)
            logs[k] = std::log(static_cast<double>(k));
        return logs;
    }();
    return table;
}

// ln(N! / prod n!) over the counts in their order: per count n, ln d for d rising from
// R - n + 1 to R, then -ln b for b rising from 1 to n, with R the molecules not yet
// placed. Empty counts add nothing.
double LogMultinomial(const double* counts, int size, int molecules) {
    const double* ln = LogTable();
    double sum = 0.0;
    int remaining = molecules;
    for (int k = 0; k < size; ++k) {
        const int n = static_cast<int>(counts[k]);
        if (n == 0) continue;
        for (int d = remaining - n + 1; d <= remaining; ++d)
            sum += ln[d];
        for (int b = 1; b <= n; ++b)
            sum -= ln[b];
        remaining -= n;
    }
    return sum;
}

} // namespace

double ComputeEntropy(int species, double& spatial, double& speed) {
    const IndexRange range = SpeciesRange(species);
    const int molecules = range.Size();

    // Column-major, column 0 to 29 and within a column row 0 to 19: the summing order.
    double cells[EntropyColumns * EntropyRows] = {};
    double intervals[EntropySpeedIntervals] = {};
    for (int i = range.first; i < range.end; ++i) {
        const int c = FoldedIndex(Mol.X[i] / EntropyCellSize, EntropyColumns - 1);
        const int r = FoldedIndex(Mol.Y[i] / EntropyCellSize, EntropyRows - 1);
        cells[c * EntropyRows + r] += 1;
        const double s = GuardedSqrt(Mol.Vx[i] * Mol.Vx[i] + Mol.Vy[i] * Mol.Vy[i]);
        intervals[FoldedIndex(s / 1000.0 * 499.99, EntropySpeedIntervals - 1)] += 1;
    }
    spatial = LogMultinomial(cells, EntropyColumns * EntropyRows, molecules);
    speed = LogMultinomial(intervals, EntropySpeedIntervals, molecules);
    return spatial + speed;
}

} // namespace velmox
