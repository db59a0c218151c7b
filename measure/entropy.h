// Combinatorial entropy of the gas: the natural logarithm of the number of ways to
// distribute the molecules over fixed cells of space and fixed intervals of speed with
// the occupation numbers observed.
#pragma once

namespace velmox {

// Fixed grids of the entropy: 30 x 20 square cells of 40 pixels from the box's top-left
// corner, and 500 speed intervals of 1000 / 499.99 pixels per tick from 0. Positions and
// speeds beyond the last cell or interval count in it.
inline constexpr int EntropyColumns = 30;
inline constexpr int EntropyRows = 20;
inline constexpr double EntropyCellSize = 40.0;
inline constexpr int EntropySpeedIntervals = 500;

// Sets spatial and speed to ln(N! / prod n!) over the cells and the speed intervals for
// the molecules of a species selection (9, 10 or 11, by index whatever TwoSpecies is),
// and returns their sum. The logarithms are summed without factorials, cell by cell in
// a fixed order, so a result is reproducible bit for bit; an empty selection gives 0.
double ComputeEntropy(int species, double& spatial, double& speed);

} // namespace velmox
