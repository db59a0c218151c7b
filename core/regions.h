// Collision regions: the box cut into a grid, each region holding a doubly linked
// list of the live molecules whose centre lies in it.
//
// Region number = row * RegionColumns + column. The lists live in the fixed arrays
// Mol.RegionHead, Mol.RegionNext, Mol.RegionPrev and Mol.MoleculeRegion; nothing is
// allocated while the gas runs.
#pragma once

namespace velmox {

// Sizes the grid for the box and the larger interaction radius, pulls every live
// molecule inside the outer walls and rebuilds all lists in index order (so each
// list reads in descending index order from its head).
void BuildRegions();

// The region of point (x, y) for a molecule of interaction radius r, with the row
// rule of the tick: row 0 at or above y = r, the last row at or below H - r.
int RegionOfPoint(double x, double y, int r);

// Moves molecule i to the head of the list of region c; nothing if it is there.
void MoveToRegion(int i, int c);

// Takes molecule i out of its list and, when i is not last, lets the last live
// molecule last (the new MoleculeCount) take over slot i's place in its list.
// Only the region links are touched; the caller moves the molecule's data.
void UnlinkAndRenumber(int i, int last);

// True when v is a usable list link: NoLink or a molecule slot.
bool IsLink(int v);

// The block of regions around region `region`: rows rowFirst..rowLast and columns
// colFirst..colLast, clipped to the grid.
struct Neighbourhood {
    int rowFirst, rowLast, colFirst, colLast;
};
Neighbourhood NeighbourhoodOf(int region);

// The grid size in use, kept within 1..50 columns and 1..20 rows whatever the state holds.
int GridColumns();
int GridRows();

} // namespace velmox
