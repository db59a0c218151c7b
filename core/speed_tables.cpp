#include "speed_tables.h"

#include "numeric.h"
#include "random.h"
#include "sim_state.h"

#include <cmath>

namespace velmox {

int SpeedTableFor(int s) {
    if (Sim.SpeedBothSpecies != 0 || Sim.TwoSpecies == 0) return 0;
    return s == 0 ? 0 : 1;
}

int SpeedTableMolecules(int t) {
    if (Sim.SpeedBothSpecies != 0 || Sim.TwoSpecies == 0) return t == 0 ? Sim.MoleculeCount : 0;
    if (t == 0) return Sim.SpeciesOneCount;
    const int rest = Sim.MoleculeCount - Sim.SpeciesOneCount;
    return rest < 0 ? 0 : rest;
}

bool ComputeSpeedCounts(int s) {
    const int t = SpeedTableFor(s);
    const int n = SpeedTableMolecules(t);
    std::int16_t* weights = Sim.SpeedWeights[t];
    std::int16_t* counts = Sim.SpeedCounts[t];

    double total = 0.0;
    for (int b = 0; b < SpeedBins; ++b)
        total += weights[b];
    const bool redraw = total == 0.0 || total == 10000.0 || Sim.SpeedTableEdited == 0;
    if (redraw) {
        total = 0.0;
        for (int b = 0; b < SpeedBins; ++b) {
            weights[b] = static_cast<std::int16_t>(495 + DrawRandomBelow(10));
            total += weights[b];
        }
    }

    int sum = 0;
    for (int b = 0; b < SpeedBins; ++b) {
        counts[b] = TruncToInt16(weights[b] / total * n + 0.5);
        sum += counts[b];
    }

    // Move one molecule at a time to or from the bin furthest from its exact share.
    // Each move brings sum one closer to n; the guard only ends the loop for tables
    // that no count can fit (negative weights from a damaged file).
    for (int guard = 0; sum != n && guard < 4 * MaxMolecules; ++guard) {
        int best = -1;
        double bestError = 0.0;
        for (int b = 0; b < SpeedBins; ++b) {
            const double error = counts[b] * total / n - weights[b];
            if (sum < n ? error < bestError : error > bestError) {
                best = b;
                bestError = error;
            }
        }
        if (best < 0) break;
        if (sum < n) {
            ++counts[best];
            ++sum;
        } else {
            --counts[best];
            --sum;
        }
    }
    return redraw;
}

void AssignSpeeds() {
    const double pi = std::acos(-1.0);
    const int n = Sim.MoleculeCount < MaxMolecules ? Sim.MoleculeCount : MaxMolecules;
    int i = 0;
    for (int t = 0; t < 2 && i < n; ++t) {
        for (int b = 0; b < SpeedBins && i < n; ++b) {
            for (int k = 0; k < Sim.SpeedCounts[t][b] && i < n; ++k) {
                const double angle = DrawRandomBelow(1000) / 1000.0 * 2 * pi;
                const double speed =
                    DrawRandomBelow(1000) / 1000.0 * Sim.MaxSpeed / 10 + b * Sim.MaxSpeed / 10;
                Mol.Vx[i] = std::cos(angle) * speed;
                Mol.Vy[i] = std::sin(angle) * speed;
                ++i;
            }
        }
    }
}

} // namespace velmox
