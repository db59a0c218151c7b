#include "cell_list_tick.h"

#include "core/sim_state.h"

#include <algorithm>

namespace velmox::bench {

CellListGas::CellListGas()
    : n_(Sim.MoleculeCount), width_(Sim.ClientWidth), height_(Sim.ClientHeight),
      radius_(Sim.InteractionRadiusOne), x_(Mol.X, Mol.X + n_), y_(Mol.Y, Mol.Y + n_),
      vx_(Mol.Vx, Mol.Vx + n_), vy_(Mol.Vy, Mol.Vy + n_), head_(), next_(n_), cell_(n_) {
    // Cells at least one molecule diameter wide and high.
    columns_ = std::max(1, width_ / (2 * radius_));
    rows_ = std::max(1, height_ / (2 * radius_));
    cellWidth_ = static_cast<double>(width_) / columns_;
    cellHeight_ = static_cast<double>(height_) / rows_;
    head_.assign(static_cast<std::size_t>(columns_) * rows_, -1);
}

void CellListGas::Tick() {
    const double r = radius_;
    for (int i = 0; i < n_; ++i) {
        x_[i] += vx_[i];
        y_[i] += vy_[i];
        if (x_[i] < r) x_[i] = r, vx_[i] = -vx_[i];
        if (x_[i] > width_ - r) x_[i] = width_ - r, vx_[i] = -vx_[i];
        if (y_[i] < r) y_[i] = r, vy_[i] = -vy_[i];
        if (y_[i] > height_ - r) y_[i] = height_ - r, vy_[i] = -vy_[i];
    }

    std::fill(head_.begin(), head_.end(), -1);
    for (int i = 0; i < n_; ++i) {
        const int c = std::min(columns_ - 1, static_cast<int>(x_[i] / cellWidth_));
        const int w = std::min(rows_ - 1, static_cast<int>(y_[i] / cellHeight_));
        const int cell = w * columns_ + c;
        cell_[i] = cell;
        next_[i] = head_[cell];
        head_[cell] = i;
    }

    const double contact = (2 * r) * (2 * r);
    auto collide = [&](int i, int j) {
        const double dx = x_[i] - x_[j];
        const double dy = y_[i] - y_[j];
        const double d2 = dx * dx + dy * dy;
        if (d2 > contact || d2 == 0.0) return;
        const double s = (vx_[j] - vx_[i]) * dx + (vy_[j] - vy_[i]) * dy;
        if (s < 0.0) return;
        const double f = s / d2;
        vx_[i] += f * dx;
        vy_[i] += f * dy;
        vx_[j] -= f * dx;
        vy_[j] -= f * dy;
    };
    // Each molecule with the molecules after it in its own cell and with those of four
    // of its cell's neighbours (right, and the three below), so that every pair of
    // neighbouring molecules is tested once.
    constexpr int Forward[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (int i = 0; i < n_; ++i) {
        const int w = cell_[i] / columns_;
        const int c = cell_[i] % columns_;
        for (int j = next_[i]; j != -1; j = next_[j])
            collide(i, j);
        for (const auto& [dw, dc] : Forward) {
            const int w2 = w + dw, c2 = c + dc;
            if (w2 >= rows_ || c2 < 0 || c2 >= columns_) continue;
            for (int j = head_[w2 * columns_ + c2]; j != -1; j = next_[j])
                collide(i, j);
        }
    }
}

} // namespace velmox::bench
