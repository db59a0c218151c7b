// A minimal cell-list tick, the yardstick for the program's tick: the same physical
// job (move every molecule, reflect it at the four outer walls, find the touching
// pairs and let the approaching ones collide elastically), written plainly on arrays
// of its own, with each pair of molecules tested once.
#pragma once

#include <vector>

namespace velmox::bench {

class CellListGas {
  public:
    // Takes a copy of the live molecules of the program's state (one species of the
    // first molecule's radius, equal masses) and the box.
    CellListGas();

    // One tick: motion, walls, cells rebuilt, every pair of neighbouring cells tested.
    void Tick();

    int Count() const { return n_; }

  private:
    int n_, width_, height_, radius_;
    int columns_, rows_;
    double cellWidth_, cellHeight_;
    std::vector<double> x_, y_, vx_, vy_;
    std::vector<int> head_, next_, cell_;
};

} // namespace velmox::bench
