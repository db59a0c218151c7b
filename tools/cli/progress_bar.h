// A one-line progress bar on a terminal: ticks done, ticks per second and time left.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

namespace velmox::cli {

class ProgressBar {
  public:
    // Seconds on a steady clock; injectable so that tests need not wait.
    using Clock = std::function<double()>;

    // Nothing is ever drawn unless enabled. A run that ends within its first second
    // never shows the bar.
    ProgressBar(std::ostream& out, Clock clock, std::int64_t total, bool enabled);

    bool Enabled() const { return enabled_; }
    // Called with the ticks done so far; redraws at most a few times a second.
    void Update(std::int64_t done);
    // Erases the bar so that other output starts on a clean line.
    void Clear();

    // Time after which the bar appears, and the least time between redraws (seconds).
    static constexpr double FirstShown = 1.0;
    static constexpr double RedrawEvery = 0.25;

  private:
    void Draw(std::int64_t done, double now);

    std::ostream& out_;
    Clock clock_;
    std::int64_t total_;
    bool enabled_;
    bool shown_ = false;
    double start_ = 0.0;
    double lastDrawn_ = 0.0;
};

} // namespace velmox::cli
