// The core's host for a run without a window: it draws nothing, answers every message
// box at once, reads a fixed clock, and does what the main window would do with the
// few commands the core sends or posts during a run.
#pragma once

#include "core/host.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velmox::cli {

class HeadlessHost final : public Host {
  public:
    // The clock reads `seconds` for the whole run, so every reset seeds alike.
    explicit HeadlessHost(std::int64_t seconds) : seconds_(seconds) {}

    // Command 3 (no molecule left) and command 1 (quit after a fatal error) stop the
    // run; other posted messages are for viewers that do not exist here.
    void PostCommand(Window target, int command) override;
    // Command 9 toggles Two Species, as the main window does when the tube is used
    // with two species.
    void SendCommand(Window target, int command) override;
    void PostPaint(Window) override {}
    void SendPaint(Window) override {}
    void SetMenuItemText(int, std::string_view) override {}
    // Counts "Square root" boxes and keeps the text of a fatal one; never waits.
    BoxAnswer ShowMessageBox(Window owner, std::string_view text, std::string_view caption,
                             BoxButtons buttons, BoxIcon icon) override;
    std::int64_t CalendarSeconds() override { return seconds_; }

    // True once the run must end: no molecule left, or a fatal error.
    bool StopRequested() const { return noMoleculesLeft_ || quitRequested_; }
    bool NoMoleculesLeft() const { return noMoleculesLeft_; }
    bool QuitRequested() const { return quitRequested_; }
    // Negative square-root arguments met so far (each would have been a message box).
    int SquareRootWarnings() const { return squareRootWarnings_; }
    // The text of the last box other than a square-root warning, empty if none.
    std::string_view ErrorText() const { return errorText_.data(); }

  private:
    std::int64_t seconds_;
    bool noMoleculesLeft_ = false;
    bool quitRequested_ = false;
    int squareRootWarnings_ = 0;
    std::array<char, 256> errorText_{};
};

} // namespace velmox::cli
