#include "files/headless_file_host.h"

#include "core/box_size.h"
#include "core/commands/command_ids.h"
#include "core/commands/state_commands.h"
#include "core/host.h"
#include "core/reset.h"
#include "core/sim_state.h"
#include "measure/viewer_state.h"

namespace velmox {

namespace {

Flag& OpenFlag(FileViewer viewer) {
    return viewer == FileViewer::Distributions ? Sim.DistViewerOpen : Sim.TimeViewerOpen;
}

} // namespace

HeadlessFileHost::HeadlessFileHost() : colours_(DefaultColourTable()) {}

void HeadlessFileHost::SendCommand(int command) {
    ApplyStateCommand(command);
    if (command == command::TwoSpecies) SendSpeciesCommandToViewers();
}

void HeadlessFileHost::MoveMainWindow(const FileRect& rect) {
    frameLeft_ = rect.Left;
    frameTop_ = rect.Top;
    const int width = BoxWidthOf(rect);
    const int height = BoxHeightOf(rect);
    if (BoxResizeAnswer(width, height) != BoxResize::Accepted) return;
    SetBoxSize(width, height);
    ResetGas();
}

FileRect HeadlessFileHost::MainWindowRect() {
    return RectOfBox(frameLeft_, frameTop_, Sim.ClientWidth, Sim.ClientHeight);
}

void HeadlessFileHost::CloseViewer(FileViewer viewer) {
    OpenFlag(viewer) = 0;
}

void HeadlessFileHost::ReinitialiseViewer(FileViewer viewer) {
    if (OpenFlag(viewer) != 0) Initialise(viewer);
}

void HeadlessFileHost::OpenViewer(FileViewer viewer) {
    if (OpenFlag(viewer) == 0) Initialise(viewer);
}

void HeadlessFileHost::Initialise(FileViewer viewer) {
    if (viewer == FileViewer::Distributions) {
        InitialiseDistViewerState();
        // Its first paint (or the Update that follows a repeated initialisation).
        CurrentHost().PostPaint(Window::DistViewer);
    } else {
        InitialiseTimeViewerState();
    }
}

void HeadlessFileHost::MoveViewer(FileViewer viewer, const FileRect& rect) {
    viewers_[static_cast<int>(viewer)] = rect;
}

FileRect HeadlessFileHost::ViewerRect(FileViewer viewer) {
    return viewers_[static_cast<int>(viewer)];
}

} // namespace velmox
