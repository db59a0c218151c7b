#include "grid_axis.h"

#include <algorithm>
#include <cmath>

namespace velmox {

int GridAxis::DirectIndex(double v) const {
    const double scaled = v / (size_ + 1.0) * n_;
    if (!(scaled >= 0.0)) return 0; // negative or NaN
    if (scaled >= n_) return n_ - 1;
    return static_cast<int>(scaled);
}

void GridAxis::Refit(int size, int n) {
    size_ = size;
    n_ = std::clamp(n, 1, MaxRegionColumns);
    // The index only rises with v when it divides by a positive number; otherwise (a box
    // that no window gives) the division itself is used.
    direct_ = size_ + 1.0 <= 0.0;
    pixels_ = 0.0;
    if (direct_) return;
    scale_ = n_ / (size_ + 1.0);
    start_[0] = -HUGE_VAL;
    start_[n_] = HUGE_VAL;
    for (int k = 1; k < n_; ++k) {
        // The rounded division lies within a few steps of the exact boundary.
        double v = k * (size_ + 1.0) / n_;
        while (DirectIndex(v) < k)
            v = std::nextafter(v, HUGE_VAL);
        double below = std::nextafter(v, -HUGE_VAL);
        while (DirectIndex(below) >= k) {
            v = below;
            below = std::nextafter(v, -HUGE_VAL);
        }
        start_[k] = v;
    }
    if (size_ + 1.0 >= 2.0 * n_) {
        const int pixels = std::min(size_ + 1, TablePixels);
        int k = 0;
        for (int p = 0; p < pixels; ++p) {
            while (p >= start_[k + 1])
                ++k;
            byPixel_[p] = static_cast<std::uint8_t>(k);
        }
        pixels_ = pixels;
    }
}

} // namespace velmox
