#include "regions.h"

#include "region_mirror.h"
#include "sim_state.h"
#include "species.h"

#include <algorithm>
#include <iterator>

namespace velmox {

namespace {

// trunc(v) as a grid index, kept inside 0..n-1. The walls keep every centre inside
// the box, so the clamp only acts on states that a tiny box or a loaded file made.
int GridIndex(double v, int n) {
    if (!(v >= 0.0)) return 0; // negative or NaN
    if (v >= n) return n - 1;
    return static_cast<int>(v);
}

bool IsRegion(int r) {
    return r >= 0 && r < MaxRegions;
}

} // namespace

GridAxis RegionAcross;
GridAxis RegionDown;

void BuildRegions() {
    SuspendRegionMirror();
    int rmax = std::max<int>(Sim.InteractionRadiusOne, Sim.InteractionRadiusTwo);
    if (rmax < 1) rmax = 1;
    int columns = std::min(MaxRegionColumns, (Sim.ClientWidth / rmax) / 2);
    int rows = std::min(MaxRegionRows, (Sim.ClientHeight / rmax) / 2);
    Sim.RegionColumns = static_cast<std::int16_t>(std::max(columns, 1));
    Sim.RegionRows = static_cast<std::int16_t>(std::max(rows, 1));
    columns = Sim.RegionColumns;
    rows = Sim.RegionRows;

    std::fill(std::begin(Mol.RegionHead), std::end(Mol.RegionHead), NoLink);

    const double width = Sim.ClientWidth;
    const double height = Sim.ClientHeight;
    const int n = LiveCount();
    for (int i = 0; i < n; ++i) {
        const int r = InteractionRadius(i);
        if (Mol.X[i] < r) Mol.X[i] = r;
        if (Mol.X[i] > width - r) Mol.X[i] = width - r;
        if (Mol.Y[i] < r) Mol.Y[i] = r;
        if (Mol.Y[i] > height - r) Mol.Y[i] = height - r;
        const int region = GridIndex(Mol.X[i] / (width + 1) * columns, columns) +
                           columns * GridIndex(Mol.Y[i] / (height + 1) * rows, rows);
        const auto self = static_cast<std::int16_t>(i);
        Mol.MoleculeRegion[i] = static_cast<std::int16_t>(region);
        Mol.RegionPrev[i] = NoLink;
        const std::int16_t head = Mol.RegionHead[region];
        Mol.RegionNext[i] = head;
        if (head != NoLink) Mol.RegionPrev[head] = self;
        Mol.RegionHead[region] = self;
    }
}

int RegionOfPoint(double x, double y, int r) {
    const GridCell cell = CellOfPoint(x, y, r);
    return cell.row * GridColumns() + cell.column;
}

namespace {

// Step 1 of a move: takes i out of the list of its region. Links that are not
// usable (only a corrupt loaded state has them) are not followed.
void Unlink(int i) {
    const int o = Mol.MoleculeRegion[i];
    const int prev = Mol.RegionPrev[i];
    const int next = Mol.RegionNext[i];
    if (prev != NoLink) {
        if (IsLink(prev)) Mol.RegionNext[prev] = static_cast<std::int16_t>(next);
    } else if (IsRegion(o)) {
        Mol.RegionHead[o] = static_cast<std::int16_t>(next);
    }
    if (next != NoLink && IsLink(next)) Mol.RegionPrev[next] = static_cast<std::int16_t>(prev);
}

} // namespace

void MoveToRegion(int i, int c) {
    const int from = Mol.MoleculeRegion[i];
    if (c == from || !IsRegion(c)) return;
    Unlink(i);
    const auto self = static_cast<std::int16_t>(i);
    Mol.MoleculeRegion[i] = static_cast<std::int16_t>(c);
    Mol.RegionPrev[i] = NoLink;
    const std::int16_t head = Mol.RegionHead[c];
    Mol.RegionNext[i] = head;
    if (head != NoLink && IsLink(head)) Mol.RegionPrev[head] = self;
    Mol.RegionHead[c] = self;
    MirrorMove(i, from, c);
}

namespace {

void RenumberLists(int i, int last) {
    const int o = Mol.MoleculeRegion[i];
    const int prev = Mol.RegionPrev[i];
    const int next = Mol.RegionNext[i];
    const auto self = static_cast<std::int16_t>(i);

    // 1. Unlink i. When the last molecule is i's successor, the link that would point
    //    to it keeps pointing to i, which the last molecule is about to become.
    const bool lastFollows = next == last && last != i;
    if (prev != NoLink) {
        if (IsLink(prev) && !lastFollows) Mol.RegionNext[prev] = static_cast<std::int16_t>(next);
    } else if (IsRegion(o) && !lastFollows) {
        Mol.RegionHead[o] = static_cast<std::int16_t>(next);
    }
    if (next != NoLink && IsLink(next)) Mol.RegionPrev[next] = static_cast<std::int16_t>(prev);
    if (i == last) return;

    // 2. The last molecule's links move to slot i; a link to i itself becomes NoLink.
    Mol.MoleculeRegion[i] = Mol.MoleculeRegion[last];
    Mol.RegionNext[i] = Mol.RegionNext[last] == self ? NoLink : Mol.RegionNext[last];
    Mol.RegionPrev[i] = Mol.RegionPrev[last] == self ? NoLink : Mol.RegionPrev[last];

    // 3. Its neighbours now point to slot i.
    const int movedPrev = Mol.RegionPrev[i];
    const int movedNext = Mol.RegionNext[i];
    const int region = Mol.MoleculeRegion[i];
    if (movedPrev == NoLink) {
        if (IsRegion(region)) Mol.RegionHead[region] = self;
    } else if (IsLink(movedPrev)) {
        Mol.RegionNext[movedPrev] = self;
    }
    if (movedNext != NoLink && IsLink(movedNext)) Mol.RegionPrev[movedNext] = self;
}

} // namespace

void UnlinkAndRenumber(int i, int last) {
    const int from = Mol.MoleculeRegion[i];
    RenumberLists(i, last);
    MirrorResync(from, i != last ? Mol.MoleculeRegion[i] : from);
}

Neighbourhood NeighbourhoodOf(int region) {
    const int columns = GridColumns();
    const int rows = GridRows();
    int row = region / columns;
    int column = region % columns;
    row = std::clamp(row, 0, rows - 1);
    column = std::clamp(column, 0, columns - 1);
    return {std::max(row - 1, 0), std::min(row + 1, rows - 1), std::max(column - 1, 0),
            std::min(column + 1, columns - 1)};
}

} // namespace velmox
