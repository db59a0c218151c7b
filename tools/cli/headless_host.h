// The core's host for a run without a window: it draws nothing, answers every message
// box at once, reads a fixed clock, and carries out the main window's commands as
// their state effects, the sent ones at once and the posted ones when asked to.
#pragma once

#include "core/host.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmox::cli {

class HeadlessHost final : public Host {
  public:
    // The clock reads `seconds` for the whole run, so every reset seeds alike.
    explicit HeadlessHost(std::int64_t seconds) : seconds_(seconds) {}

    // Command 3 (no molecule left) and command 1 (quit after a fatal error) stop the
    // run; other commands to the main window wait for RunPosted. The Functions of time
    // viewer's sample request (command 17) waits for RunViewerRequests; other commands
    // to viewers are dropped: there are none here.
    void PostCommand(Window target, int command) override;
    // A command to the main window takes effect at once (command 9, sent when the tube
    // is used with two species, switches Two Species off, and the open viewers take the
    // species command that follows it).
    void SendCommand(Window target, int command) override;
    // Carries out the commands posted so far, and those they post, in order.
    void RunPosted();
    // The Distribution Viewer's paint request (its redraw after a tick with Auto Update,
    // or when it opened) waits for RunViewerRequests; other paint requests are dropped.
    void PostPaint(Window target) override;
    // What the open viewers were asked since the last call, in the order the tick asks:
    // the Distribution Viewer's redraw measures its histogram (MeasureDistribution),
    // then the Functions of time viewer takes its sample.
    void RunViewerRequests();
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
    // Posted commands not yet carried out; a fixed ring, so posting never allocates.
    std::array<int, 64> posted_{};
    std::size_t postedFirst_ = 0;
    std::size_t postedCount_ = 0;
    bool samplePending_ = false;
    bool redrawPending_ = false;
    bool noMoleculesLeft_ = false;
    bool quitRequested_ = false;
    int squareRootWarnings_ = 0;
    std::array<char, 256> errorText_{};
};

} // namespace velmox::cli
