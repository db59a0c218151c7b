#include "collisions.h"

#include "free_path.h"
#include "regions.h"
#include "sim_state.h"
#include "species.h"

namespace velmox {

ContactDistances ComputeContactDistances() {
    const std::int16_t r1 = Sim.InteractionRadiusOne;
    const std::int16_t r2 = Sim.InteractionRadiusTwo;
    return {(2 * r1) * (2 * r1), (r1 + r2) * (r1 + r2), (2 * r2) * (2 * r2)};
}

bool CollidePair(int i, int j, const ContactDistances& contact) {
    const double dx = Mol.X[i] - Mol.X[j];
    const double dy = Mol.Y[i] - Mol.Y[j];
    const double d2 = dx * dx + dy * dy;

    const bool twoI = IsSpeciesTwo(i);
    const bool twoJ = IsSpeciesTwo(j);
    int c = contact.c11;
    if (twoI)
        c = twoJ ? contact.c22 : contact.c12;
    else if (twoJ)
        c = contact.c12;
    if (!(d2 <= c) || j == i || d2 == 0.0) return false;

    // (vj - vi) . (ri - rj): the pair approaches (or moves tangentially) when s >= 0.
    // A pair moving apart is left alone, so overlapping molecules that separate pass.
    const double s = (Mol.Vx[j] * dx + Mol.Vy[j] * dy) - (Mol.Vx[i] * dx + Mol.Vy[i] * dy);
    if (s < 0.0) return false;

    BookCollisionPaths(i, j);

    if (twoI == twoJ) {
        // Equal masses exchange their velocity components along the line of centres.
        const double f = s / d2;
        Mol.Vx[i] = Mol.Vx[i] + f * dx;
        Mol.Vy[i] = Mol.Vy[i] + f * dy;
        Mol.Vx[j] = Mol.Vx[j] - f * dx;
        Mol.Vy[j] = Mol.Vy[j] - f * dy;
    } else {
        const double mu = twoI ? 1 / Sim.SpeciesTwoMass : Sim.SpeciesTwoMass; // mj / mi
        const double a = 2 * s * mu / (1 + mu);
        const double b = -a / mu;
        Mol.Vx[i] = Mol.Vx[i] + a * dx / d2;
        Mol.Vy[i] = Mol.Vy[i] + a * dy / d2;
        Mol.Vx[j] = Mol.Vx[j] + b * dx / d2;
        Mol.Vy[j] = Mol.Vy[j] + b * dy / d2;
    }
    return true;
}

bool CollideWithNeighbours(int i, const ContactDistances& contact) {
    const int count = LiveCount();
    const int columns = GridColumns();
    const Neighbourhood block = NeighbourhoodOf(Mol.MoleculeRegion[i]);
    for (int row = block.rowFirst; row <= block.rowLast; ++row) {
        for (int column = block.colFirst; column <= block.colLast; ++column) {
            int steps = 0;
            for (int j = Mol.RegionHead[row * columns + column]; j != NoLink;
                 j = Mol.RegionNext[j]) {
                if (j < 0 || j >= count) return false;
                if (Mol.RegionNext[j] == j || Mol.RegionPrev[j] == j) return false;
                if (++steps >= 2 * count) return false;
                CollidePair(i, j, contact);
            }
        }
    }
    return true;
}

} // namespace velmox
