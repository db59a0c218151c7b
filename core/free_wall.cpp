#include "free_wall.h"

#include "guarded_sqrt.h"
#include "pressure_rings.h"
#include "sim_state.h"

namespace velmox {

namespace {

// One molecule's strike on a face of the free wall in the current tick.
struct WallStrike {
    int molecule; // -1 once the molecule has left the gas
    bool leftFace;
    double push; // the change of the wall's velocity
    double mass;
};

// A molecule is treated once per tick and strikes at most one face, so a tick holds at
// most one strike per molecule slot.
struct TickStrikes {
    WallStrike strike[MaxMolecules];
    int count = 0;
    double pushLeft = 0.0;  // summed pushes of the left face's strikes
    double pushRight = 0.0; // and of the right face's
    double carried = 0.0;   // energy share that no molecule could take yet
};

TickStrikes Strikes;

// Exchanges momentum p along x between molecule i and the wall (the molecule gains p,
// the wall loses it) so that their energy changes by exactly `energy`: the root
// nearest 0 of p^2 (1/m + 1/M) / 2 + p (vx - V) - energy = 0. Returns false, and
// changes nothing, when there is none (the pair cannot give up that much energy).
bool ExchangeEnergy(int i, double m, double energy) {
    const double M = SimState::WallMass;
    const double a = (1 / m + 1 / M) / 2;
    const double b = Mol.Vx[i] - Sim.WallVelocity;
    const double disc = b * b + 4 * a * energy;
    if (!(disc >= 0.0)) return false;
    const double root = GuardedSqrt(disc);
    const double q = b >= 0 ? -(b + root) / 2 : (root - b) / 2;
    if (q == 0.0) return false;
    const double p = -energy / q;
    Mol.Vx[i] = Mol.Vx[i] + p / m;
    Sim.WallVelocity = Sim.WallVelocity - p / M;
    BookMomentum(PressureWall::Dividing, -p);
    return true;
}

} // namespace

double FreeWallFaceVelocity(bool leftFace) {
    return Sim.WallVelocity - (leftFace ? Strikes.pushRight : Strikes.pushLeft);
}

void FreeWallHit(int i, bool leftFace, double line, double m) {
    const double M = SimState::WallMass;
    const double V = FreeWallFaceVelocity(leftFace);
    double& vx = Mol.Vx[i];
    const double w = 2 * (V - vx) / (M / m + 1);
    vx = vx + w * M / m;
    Sim.WallVelocity = Sim.WallVelocity - w;
    Mol.X[i] = line + (V - w);
    BookMomentum(PressureWall::Dividing, -M * w);
    (leftFace ? Strikes.pushLeft : Strikes.pushRight) -= w;
    if (Strikes.count < MaxMolecules) Strikes.strike[Strikes.count++] = {i, leftFace, -w, m};
}

void ForgetFreeWallHit(int i) {
    for (int k = 0; k < Strikes.count; ++k)
        if (Strikes.strike[k].molecule == i) Strikes.strike[k].molecule = -1;
}

void SettleFreeWall() {
    // With the faces blind to each other, the wall ends the tick with
    // M x pushLeft x pushRight more energy than the strikes gave it (less, in the usual
    // case of pushes in opposite directions). Each cross pair of strikes owes that
    // product; in a real wall the later of the two would have taken it, and either
    // could have been the later, so each takes half.
    const double M = SimState::WallMass;
    for (int k = 0; k < Strikes.count; ++k) {
        const WallStrike& s = Strikes.strike[k];
        if (s.molecule < 0) continue;
        const double other = s.leftFace ? Strikes.pushRight : Strikes.pushLeft;
        const double share = -M / 2 * s.push * other + Strikes.carried;
        if (share == 0.0) continue;
        Strikes.carried = ExchangeEnergy(s.molecule, s.mass, share) ? 0.0 : share;
    }
    Strikes.count = 0;
    Strikes.pushLeft = 0.0;
    Strikes.pushRight = 0.0;
}

void ClearFreeWallHits() {
    Strikes = TickStrikes{};
}

} // namespace velmox
