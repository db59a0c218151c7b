#include "collisions.h"

#include "region_mirror.h"
#include "regions.h"
#include "sim_state.h"
#include "species.h"

#include <algorithm>

namespace velmox {

ContactDistances ComputeContactDistances() {
    const std::int16_t r1 = Sim.InteractionRadiusOne;
    const std::int16_t r2 = Sim.InteractionRadiusTwo;
    return {(2 * r1) * (2 * r1), (r1 + r2) * (r1 + r2), (2 * r2) * (2 * r2)};
}

namespace {

// Contact distances squared of molecule i with a species-one and a species-two partner.
struct PartnerContact {
    int withOne, withTwo;
};

PartnerContact ContactOf(bool twoI, const ContactDistances& contact) {
    return twoI ? PartnerContact{contact.c12, contact.c22}
                : PartnerContact{contact.c11, contact.c12};
}

// Index from which molecules are species two; beyond every index with one species.
int SpeciesTwoFrom() {
    return Sim.TwoSpecies != 0 ? Sim.SpeciesOneCount : MaxMolecules + 1;
}

} // namespace

bool CollidePair(int i, int j, const ContactDistances& contact) {
    const bool twoI = IsSpeciesTwo(i);
    const bool twoJ = IsSpeciesTwo(j);
    const PartnerContact c = ContactOf(twoI, contact);
    const double dx = Mol.X[i] - Mol.X[j];
    const double dy = Mol.Y[i] - Mol.Y[j];
    const double d2 = dx * dx + dy * dy;
    if (!(d2 <= (twoJ ? c.withTwo : c.withOne)) || j == i || d2 == 0.0) return false;
    return Respond(i, j, dx, dy, d2, twoI, twoJ, CurrentPairRule());
}

namespace {

// The block of regions around (row, column), clipped to the grid.
Neighbourhood BlockAround(GridCell cell) {
    return {std::max(cell.row - 1, 0), std::min(cell.row + 1, GridRows() - 1),
            std::max(cell.column - 1, 0), std::min(cell.column + 1, GridColumns() - 1)};
}

bool CollideInBlock(int i, const ContactDistances& contact, const Neighbourhood& block) {
    const int count = LiveCount();
    const int columns = GridColumns();
    const int twoFrom = SpeciesTwoFrom();
    const bool twoI = i >= twoFrom;
    const PartnerContact c = ContactOf(twoI, contact);
    // Contact distance squared by the partner's species, chosen without a branch.
    const double contactWith[2] = {static_cast<double>(c.withOne), static_cast<double>(c.withTwo)};
    // Positions do not change during the search; velocities do, and are read afresh.
    const double xi = Mol.X[i];
    const double yi = Mol.Y[i];
    const PairRule rule = CurrentPairRule();
    for (int row = block.rowFirst; row <= block.rowLast; ++row) {
        for (int column = block.colFirst; column <= block.colLast; ++column) {
            int steps = 0;
            for (int j = Mol.RegionHead[row * columns + column]; j != NoLink;
                 j = Mol.RegionNext[j]) {
                if (j < 0 || j >= count) return false;
                if (Mol.RegionNext[j] == j || Mol.RegionPrev[j] == j) return false;
                if (++steps >= 2 * count) return false;
                const double dx = xi - Mol.X[j];
                const double dy = yi - Mol.Y[j];
                const double d2 = dx * dx + dy * dy;
                const bool twoJ = j >= twoFrom;
                if ((d2 <= contactWith[twoJ]) & (j != i) & (d2 != 0.0))
                    Respond(i, j, dx, dy, d2, twoI, twoJ, rule);
            }
        }
    }
    return true;
}

} // namespace

bool CollideWithNeighbours(int i, const ContactDistances& contact) {
    return CollideInBlock(i, contact, NeighbourhoodOf(Mol.MoleculeRegion[i]));
}

bool CollideWithNeighbours(int i, const ContactDistances& contact, GridCell cell) {
    return CollideInBlock(i, contact, BlockAround(cell));
}

ContactTable MakeContactTable(const ContactDistances& contact) {
    ContactTable table{contact,
                       {},
                       SpeciesTwoFrom(),
                       CurrentPairRule(),
                       contact.c11 == contact.c12 && contact.c12 == contact.c22};
    for (const bool twoI : {false, true}) {
        const PartnerContact c = ContactOf(twoI, contact);
        table.with[twoI][0] = c.withOne;
        table.with[twoI][1] = c.withTwo;
    }
    return table;
}

} // namespace velmox
