// One axis of the collision-region grid: the index trunc(v / (size + 1) x n) of a
// coordinate v, kept inside 0..n-1, found by comparing v with the exact boundaries of
// the indices rather than by dividing. The result is the same as the division's for
// every double, NaN included.
#pragma once

#include "sim_state.h"

#include <cstdint>

namespace velmox {

class GridAxis {
  public:
    // Makes the axis fit a box side of `size` pixels cut into n parts (n >= 1);
    // nothing is recomputed while both stay the same.
    void Fit(int size, int n) {
        if (size != size_ || n != n_) Refit(size, n);
    }

    int IndexOf(double v) const {
        if (v >= 0.0 && v < pixels_) return IndexInTable(v);
        if (direct_) return DirectIndex(v);
        if (!(v >= start_[1])) return 0; // also NaN and every v of a single part
        if (v >= start_[n_ - 1]) return n_ - 1;
        // A first guess by a multiplication is off by at most one part; the boundaries
        // around it settle it.
        int k = static_cast<int>(v * scale_);
        k += v >= start_[k + 1];
        k -= v < start_[k];
        return k;
    }

    // The division itself: trunc(v / (size + 1) x n) kept inside 0..n-1, NaN giving 0.
    int DirectIndex(double v) const;

    // IndexOf for 0 <= v < TableEnd(): the index of v's whole pixel, and at most one
    // boundary within the pixel. TableEnd() is 0 when there is no table.
    int IndexInTable(double v) const {
        const int k = byPixel_[static_cast<int>(v)];
        return k + (v >= start_[k + 1]);
    }
    double TableEnd() const { return pixels_; }

  private:
    void Refit(int size, int n);

    int size_ = -1;
    int n_ = 0;
    bool direct_ = true;
    double scale_ = 0.0;
    // start_[k]: the smallest v whose index is k or more, for k = 1..n-1; start_[0] and
    // start_[n] are -infinity and +infinity.
    double start_[MaxRegionColumns + 1] = {};
    // The index of each whole pixel 0..pixels_-1, where parts are at least two pixels
    // wide (no table otherwise: pixels_ is 0).
    static constexpr int TablePixels = 4096;
    double pixels_ = 0.0;
    std::uint8_t byPixel_[TablePixels] = {};
};

} // namespace velmox
