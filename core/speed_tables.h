// The ten-bin initial speed distributions: turning bin weights into molecule counts
// and handing out velocities from the counts.
#pragma once

namespace velmox {

// The table that describes species s: table 0 alone when one table serves all
// molecules (SpeedBothSpecies on or TwoSpecies off), otherwise table s.
int SpeedTableFor(int s);

// Number of molecules that table t describes.
int SpeedTableMolecules(int t);

// Re-draws the weights of species s's table when they carry no information (sum 0,
// every bin full, or the table never edited), then sets its counts so that they sum
// to the table's molecule count. Returns true when the weights were re-drawn.
bool ComputeSpeedCounts(int s);

// Gives every molecule a velocity from the counts, in index order, slowest bins
// first: table 0, then table 1 while molecules remain.
void AssignSpeeds();

} // namespace velmox
