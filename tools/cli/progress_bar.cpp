#include "progress_bar.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace velmox::cli {

namespace {

std::string Duration(double seconds) {
    const auto s = static_cast<long long>(seconds + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    return text;
}

} // namespace

ProgressBar::ProgressBar(std::ostream& out, Clock clock, std::int64_t total, bool enabled)
    : out_(out), clock_(std::move(clock)), total_(total), enabled_(enabled && total > 0) {
    if (enabled_) start_ = lastDrawn_ = clock_();
}

void ProgressBar::Update(std::int64_t done) {
    if (!enabled_) return;
    const double now = clock_();
    if (now - start_ < FirstShown || now - lastDrawn_ < RedrawEvery) return;
    Draw(done, now);
}

void ProgressBar::Draw(std::int64_t done, double now) {
    constexpr int Width = 30;
    const double fraction = static_cast<double>(done) / static_cast<double>(total_);
    const int filled = static_cast<int>(fraction * Width);
    const double elapsed = now - start_;
    const double rate = elapsed > 0.0 ? static_cast<double>(done) / elapsed : 0.0;
    const double left = rate > 0.0 ? static_cast<double>(total_ - done) / rate : 0.0;

    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(Width, '.');
    char line[160];
    std::snprintf(line, sizeof line, "\r[%s] %3d%%  %lld/%lld ticks  %.0f ticks/s  %s left\x1b[K",
                  bar.c_str(), static_cast<int>(fraction * 100.0), static_cast<long long>(done),
                  static_cast<long long>(total_), std::floor(rate), Duration(left).c_str());
    out_ << line << std::flush;
    shown_ = true;
    lastDrawn_ = now;
}

void ProgressBar::Clear() {
    if (!shown_) return;
    out_ << "\r\x1b[K" << std::flush;
    shown_ = false;
}

} // namespace velmox::cli
