#include "collisions.h"

#include "free_path.h"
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

// What the response of a pair needs of the state, taken once for many pairs.
struct PairRule {
    double mu[2];        // mj / mi of a mixed pair, by whether i is species two
    double onePlusMu[2]; // 1 + mu
    bool book;           // free paths are gathered
};

PairRule CurrentPairRule() {
    PairRule rule{};
    rule.mu[0] = Sim.SpeciesTwoMass;
    rule.mu[1] = 1 / Sim.SpeciesTwoMass;
    rule.onePlusMu[0] = 1 + rule.mu[0];
    rule.onePlusMu[1] = 1 + rule.mu[1];
    rule.book = (Sim.MfpMemory != 0 && Sim.MfpCalcs != 0) || Sim.TagOne != 0;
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
    const PairRule rule = CurrentPairRule();
    ContactTable table{contact,
                       {},
                       SpeciesTwoFrom(),
                       {rule.mu[0], rule.mu[1]},
                       {rule.onePlusMu[0], rule.onePlusMu[1]},
                       rule.book,
                       contact.c11 == contact.c12 && contact.c12 == contact.c22};
    for (const bool twoI : {false, true}) {
        const PartnerContact c = ContactOf(twoI, contact);
        table.with[twoI][0] = c.withOne;
        table.with[twoI][1] = c.withTwo;
    }
    return table;
}

// The search over the mirror of sound lists: the block's molecules gathered in the
// order of the walk, every distance taken first (positions do not change during the
// search), then the touching ones answered in that order. A block with a crowded
// region is walked along the lists.
void CollideMirrored(int i, const ContactTable& table, const MirrorBlocks& blocks, GridCell cell) {
    std::int16_t block[GatherRoom];
    const int n = blocks.Gather(cell, block);
    if (n < 0) {
        CollideInBlock(i, table.distances, BlockAround(cell));
        return;
    }
    const int twoFrom = table.twoFrom;
    const bool twoI = i >= twoFrom;
    const double* contactWith = table.with[twoI];
    const double xi = Mol.X[i];
    const double yi = Mol.Y[i];
    // Taken four at a time; the places after the last are filled with i itself, which
    // is not a partner.
    for (int k = n; k < n + 4; ++k)
        block[k] = static_cast<std::int16_t>(i);
    // A pair touches when 0 < d2 <= C: d2 is never negative, d2 = 0 is refused, and a
    // molecule met as its own partner has d2 = 0 (or NaN, which no comparison admits).
    std::int16_t touching[GatherRoom];
    int m = 0;
    if (table.oneContact) {
        const double c = contactWith[0];
        for (int k = 0; k < n; k += 4) {
            for (int q = k; q < k + 4; ++q) {
                const int j = block[q];
                const double dx = xi - Mol.X[j];
                const double dy = yi - Mol.Y[j];
                const double d2 = dx * dx + dy * dy;
                touching[m] = block[q];
                m += (d2 > 0.0) & (d2 <= c);
            }
        }
    } else {
        for (int k = 0; k < n; k += 4) {
            for (int q = k; q < k + 4; ++q) {
                const int j = block[q];
                const double dx = xi - Mol.X[j];
                const double dy = yi - Mol.Y[j];
                const double d2 = dx * dx + dy * dy;
                touching[m] = block[q];
                m += (d2 > 0.0) & (d2 <= contactWith[j >= twoFrom]);
            }
        }
    }
    const PairRule rule{
        {table.mu[0], table.mu[1]}, {table.onePlusMu[0], table.onePlusMu[1]}, table.book};
    for (int k = 0; k < m; ++k) {
        const int j = touching[k];
        const double dx = xi - Mol.X[j];
        const double dy = yi - Mol.Y[j];
        Respond(i, j, dx, dy, dx * dx + dy * dy, twoI, j >= twoFrom, rule);
    }
}

} // namespace velmox
