// The velocity change of a touching pair of molecules, shared by the checked walk
// along the region lists and the search over the region mirror.
#pragma once

#include "free_path.h"
#include "sim_state.h"

namespace velmox {

// What the response of a pair needs of the state, taken once for many pairs.
struct PairRule {
    double mu[2];        // mj / mi of a mixed pair, by whether i is species two
    double onePlusMu[2]; // 1 + mu
    bool book;           // free paths are gathered
    bool unitMass;       // mu = 1: the species have equal masses
};

inline PairRule CurrentPairRule() {
    PairRule rule{};
    rule.mu[0] = Sim.SpeciesTwoMass;
    rule.mu[1] = 1 / Sim.SpeciesTwoMass;
    rule.onePlusMu[0] = 1 + rule.mu[0];
    rule.onePlusMu[1] = 1 + rule.mu[1];
    rule.book = (Sim.MfpMemory != 0 && Sim.MfpCalcs != 0) || Sim.TagOne != 0;
    rule.unitMass = Sim.SpeciesTwoMass == 1.0;
    return rule;
}

// The velocity change of a touching pair (i, j), dx, dy = ri - rj, d2 = |ri - rj|^2.
// Returns false, and changes nothing, when the pair is moving apart.
inline bool Respond(int i, int j, double dx, double dy, double d2, bool twoI, bool twoJ,
                    const PairRule& rule) {
    // (vj - vi) . (ri - rj): the pair approaches (or moves tangentially) when s >= 0.
    // A pair moving apart is left alone, so overlapping molecules that separate pass.
    const double s = (Mol.Vx[j] * dx + Mol.Vy[j] * dy) - (Mol.Vx[i] * dx + Mol.Vy[i] * dy);
    if (s < 0.0) return false;

    if (rule.book) BookCollisionPaths(i, j);

    if (twoI == twoJ) {
        // Equal masses exchange their velocity components along the line of centres.
        const double f = s / d2;
        Mol.Vx[i] = Mol.Vx[i] + f * dx;
        Mol.Vy[i] = Mol.Vy[i] + f * dy;
        Mol.Vx[j] = Mol.Vx[j] - f * dx;
        Mol.Vy[j] = Mol.Vy[j] - f * dy;
    } else if (rule.unitMass && s <= 1e300) {
        // The mixed rule below with mu = 1, where a = 2 s / 2 is s and b = -s exactly (2 s
        // does not overflow), and b dx / d2 is -(s dx / d2), added as a subtraction: the
        // same bits with two divisions in place of six.
        const double tx = s * dx / d2;
        const double ty = s * dy / d2;
        Mol.Vx[i] = Mol.Vx[i] + tx;
        Mol.Vy[i] = Mol.Vy[i] + ty;
        Mol.Vx[j] = Mol.Vx[j] - tx;
        Mol.Vy[j] = Mol.Vy[j] - ty;
    } else {
        const double mu = rule.mu[twoI]; // mj / mi
        const double a = 2 * s * mu / rule.onePlusMu[twoI];
        const double b = -a / mu;
        Mol.Vx[i] = Mol.Vx[i] + a * dx / d2;
        Mol.Vy[i] = Mol.Vy[i] + a * dy / d2;
        Mol.Vx[j] = Mol.Vx[j] + b * dx / d2;
        Mol.Vy[j] = Mol.Vy[j] + b * dy / d2;
    }
    return true;
}

} // namespace velmox
