/*
 * Turns the core's window calls into flags, counters and a ring of waiting commands. Posting only
 * records, so it can happen inside a tick; RunPosted and RunViewerRequests do the work later,
 * while SendCommand acts at once.
 */
#include "headless_host.h"

#include "core/commands/state_commands.h"
#include "core/sim_state.h"
#include "measure/traces.h"
#include "measure/viewer_state.h"

#include <algorithm>

namespace velmox::cli {

void HeadlessHost::PostCommand(Window target, int command) {
    if (target == Window::TimeViewer && command == CommandRefresh) samplePending_ = true;
    if (target != Window::Main) return;
    if (command == CommandParameters) {
        noMoleculesLeft_ = true;
    } else if (command == CommandQuit) {
        quitRequested_ = true;
    } else if (postedCount_ < posted_.size()) {
        // Reached only while a slot is free. With the first entry at 62 and 3 waiting, the new one
        // goes to 65 % 64 = 1.
        posted_[(postedFirst_ + postedCount_) % posted_.size()] = command;
        ++postedCount_;
    }
}

void HeadlessHost::SendCommand(Window target, int command) {
    if (target != Window::Main) return;
    ApplyStateCommand(command);
    if (command == CommandTwoSpecies) SendSpeciesCommandToViewers();
}

void HeadlessHost::PostPaint(Window target) {
    if (target == Window::DistViewer) redrawPending_ = true;
}

void HeadlessHost::RunViewerRequests() {
    if (redrawPending_ && Sim.DistViewerOpen != 0) MeasureDistribution();
    // Cleared even when the viewer is closed, so an old request cannot fire after it opens.
    redrawPending_ = false;
    if (samplePending_ && Sim.TimeViewerOpen != 0) SampleTraces();
    samplePending_ = false;
}

void HeadlessHost::RunPosted() {
    while (postedCount_ > 0) {
        const int command = posted_[postedFirst_];
        // The entry is taken out before it is carried out, since the command may post another.
        postedFirst_ = (postedFirst_ + 1) % posted_.size();
        --postedCount_;
        ApplyStateCommand(command);
    }
}

BoxAnswer HeadlessHost::ShowMessageBox(Window owner, std::string_view text,
                                       std::string_view caption, BoxButtons buttons, BoxIcon icon) {
    (void)owner, (void)icon;
    if (caption == "Square root") {
        ++squareRootWarnings_;
    } else {
        // Kept in a fixed buffer: a box can come in the middle of a tick.
        const std::size_t n = std::min(text.size(), errorText_.size() - 1);
        // Longer texts are cut to 255 characters, leaving room for the zero that ErrorText reads
        // up to.
        std::copy_n(text.data(), n, errorText_.data());
        errorText_[n] = '\0';
    }
    return buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
}

} // namespace velmox::cli
