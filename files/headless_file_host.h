// Reading and writing simulation files without windows (the runner, tests): commands
// take effect as their state effects, the main window's box is resized as the window
// program resizes it, the viewers act on the state as the window program's viewers do
// when they are opened, initialised again or sent the species command, and the places
// of the frame and the viewers are kept as read, so that a file read and written again
// keeps them.
#pragma once

#include "files/sim_file_host.h"

namespace velmox {

class HeadlessFileHost final : public SimFileHost {
  public:
    // The default colours, and the main window's frame where the window program first
    // puts it.
    HeadlessFileHost();

    // ApplyStateCommand; what a command posts goes to the core's host. After Two
    // Species the open viewers take the species command.
    void SendCommand(int command) override;
    void SetMenuCheck(int, bool) override {}

    // The box takes the rectangle's size when the window program would accept it (the
    // first size always, later ones from twice the larger interaction radius), and the
    // gas is reset (which does nothing while a file is read); the frame's place is kept.
    void MoveMainWindow(const FileRect& rect) override;
    FileRect MainWindowRect() override;

    // The viewers' initialisation on the state (InitialiseDistViewerState,
    // InitialiseTimeViewerState); the Distribution Viewer's redraw that follows it is
    // asked of the core's host as a paint request. Closing clears the open flag.
    void CloseViewer(FileViewer viewer) override;
    void ReinitialiseViewer(FileViewer viewer) override;
    void OpenViewer(FileViewer viewer) override;
    // Their places as read.
    void MoveViewer(FileViewer viewer, const FileRect& rect) override;
    FileRect ViewerRect(FileViewer viewer) override;

    ColourTable& Colours() override { return colours_; }
    void RebuildSprites() override {}
    void RepaintBox() override {}

  private:
    static void Initialise(FileViewer viewer);

    ColourTable colours_;
    int frameLeft_ = 50;
    int frameTop_ = 50;
    FileRect viewers_[2] = {};
};

} // namespace velmox
