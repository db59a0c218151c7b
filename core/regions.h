// Collision regions: the box cut into a grid, each region holding a doubly linked
// list of the live molecules whose centre lies in it.
//
// Region number = row * RegionColumns + column. The lists live in the fixed arrays
// Mol.RegionHead, Mol.RegionNext, Mol.RegionPrev and Mol.MoleculeRegion; nothing is
// allocated while the gas runs.
#pragma once

#include "grid_axis.h"
#include "sim_state.h"

#include <algorithm>

namespace velmox {

// Sizes the grid for the box and the larger interaction radius, pulls every live
// molecule inside the outer walls and rebuilds all lists in index order (so each
// list reads in descending index order from its head).
void BuildRegions();

// The row and column of the region of point (x, y) for a molecule of interaction
// radius r, with the row rule of the tick: row 0 at or above y = r, the last row at or
// below H - r.
struct GridCell {
    int row, column;
};
inline GridCell CellOfPoint(double x, double y, int r);

// The number of that region: row * RegionColumns + column.
int RegionOfPoint(double x, double y, int r);

// Moves molecule i to the head of the list of region c; nothing if it is there.
void MoveToRegion(int i, int c);

// Takes molecule i out of its list and, when i is not last, lets the last live
// molecule last (the new MoleculeCount) take over slot i's place in its list.
// Only the region links are touched; the caller moves the molecule's data.
void UnlinkAndRenumber(int i, int last);

// True when v is a usable list link: NoLink or a molecule slot.
inline bool IsLink(int v) {
    return v == NoLink || (v >= 0 && v < MaxMolecules);
}

// The block of regions around region `region`: rows rowFirst..rowLast and columns
// colFirst..colLast, clipped to the grid.
struct Neighbourhood {
    int rowFirst, rowLast, colFirst, colLast;
};
Neighbourhood NeighbourhoodOf(int region);

// The grid size in use, kept within 1..50 columns and 1..20 rows whatever the state holds.
inline int GridColumns() {
    return std::clamp<int>(Sim.RegionColumns, 1, MaxRegionColumns);
}
inline int GridRows() {
    return std::clamp<int>(Sim.RegionRows, 1, MaxRegionRows);
}

// The two axes of the grid, fitted to the box as they are used.
extern GridAxis RegionAcross;
extern GridAxis RegionDown;

// The grid as it stands, with its axes fitted to the box: finds the cells of points
// without reading the state again (the tick takes it once).
struct GridFrame {
    int columns, rows, height;

    GridCell CellOf(double x, double y, int r) const {
        return CellOf(x, y, static_cast<double>(r), static_cast<double>(height - r));
    }

    // The same with r and height - r given as doubles (the tick converts them once).
    GridCell CellOf(double x, double y, double low, double high) const {
        int row;
        if (y <= low)
            row = 0;
        else if (y >= high)
            row = rows - 1;
        else
            row = RegionDown.IndexOf(y);
        return {row, RegionAcross.IndexOf(x)};
    }
};

inline GridFrame FitGrid() {
    const GridFrame frame{GridColumns(), GridRows(), Sim.ClientHeight};
    RegionAcross.Fit(Sim.ClientWidth, frame.columns);
    RegionDown.Fit(Sim.ClientHeight, frame.rows);
    return frame;
}

inline GridCell CellOfPoint(double x, double y, int r) {
    return FitGrid().CellOf(x, y, r);
}

} // namespace velmox
