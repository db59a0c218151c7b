#include "free_path.h"

#include "guarded_sqrt.h"
#include "sim_state.h"
#include "species.h"

namespace velmox {

namespace {

double DistanceFrom(double x0, double y0, double x, double y) {
    const double dx = x - x0;
    const double dy = y - y0;
    return GuardedSqrt(dx * dx + dy * dy);
}

bool TagHistoryOpen() {
    return Sim.TagHistoryMemory != 0 && Sim.TagCollisionCount >= 0 &&
           Sim.TagCollisionCount < TagHistorySize;
}

} // namespace

void BookCollisionPaths(int i, int j) {
    if (Sim.MfpMemory != 0 && Sim.MfpCalcs != 0) {
        const double di = DistanceFrom(Mol.MfpStartX[i], Mol.MfpStartY[i], Mol.X[i], Mol.Y[i]);
        const double dj = DistanceFrom(Mol.MfpStartX[j], Mol.MfpStartY[j], Mol.X[j], Mol.Y[j]);
        Mol.MfpDistance[i] += di;
        Mol.MfpDistance[j] += dj;
        ++Mol.MfpCollisions[i];
        ++Mol.MfpCollisions[j];
        Mol.MfpStartX[i] = Mol.X[i];
        Mol.MfpStartY[i] = Mol.Y[i];
        Mol.MfpStartX[j] = Mol.X[j];
        Mol.MfpStartY[j] = Mol.Y[j];
    }
    const int tagged = Sim.TaggedMolecule;
    if (TagHistoryOpen() && Sim.TagOne != 0 && (i == tagged || j == tagged)) {
        const double xt = Mol.X[tagged];
        const double yt = Mol.Y[tagged];
        Sim.TagHistory[Sim.TagCollisionCount] += DistanceFrom(Sim.TagLastX, Sim.TagLastY, xt, yt);
        Sim.TagLastX = xt;
        Sim.TagLastY = yt;
        ++Sim.TagCollisionCount;
        if (Sim.TagCollisionCount < TagHistorySize) Sim.TagHistory[Sim.TagCollisionCount] = 0.0;
    }
}

void BookWallPath(int i) {
    const double x = Mol.X[i];
    const double y = Mol.Y[i];
    if (Sim.MfpCalcs != 0) {
        Mol.MfpDistance[i] += DistanceFrom(Mol.MfpStartX[i], Mol.MfpStartY[i], x, y);
        Mol.MfpStartX[i] = x;
        Mol.MfpStartY[i] = y;
    }
    if (i == Sim.TaggedMolecule && TagHistoryOpen()) {
        Sim.TagHistory[Sim.TagCollisionCount] += DistanceFrom(Sim.TagLastX, Sim.TagLastY, x, y);
        Sim.TagLastX = x;
        Sim.TagLastY = y;
    }
}

void ClearMfpData() {
    const int n = LiveCount();
    for (int i = 0; i < n; ++i) {
        Mol.MfpStartX[i] = Mol.X[i];
        Mol.MfpStartY[i] = Mol.Y[i];
        Mol.MfpCollisions[i] = 0;
        Mol.MfpDistance[i] = 0.0;
    }
}

void ClearTagHistory() {
    Sim.TagCollisionCount = 0;
    if (Sim.TagHistoryMemory != 0) Sim.TagHistory[0] = 0.0;
    const int tagged = Sim.TaggedMolecule;
    if (tagged >= 0 && tagged < MaxMolecules) {
        Sim.TagLastX = Mol.X[tagged];
        Sim.TagLastY = Mol.Y[tagged];
    }
}

} // namespace velmox
