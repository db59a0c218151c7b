// Reading and writing simulation files without windows (the runner, tests): commands
// take effect as their state effects, the main window's box is resized as the window
// program resizes it, and the places of the frame and the viewers are kept as read,
// so that a file read and written again keeps them.
#pragma once

#include "files/sim_file_host.h"

namespace velmox {

class HeadlessFileHost final : public SimFileHost {
  public:
    // The default colours, and the main window's frame where the window program first
    // puts it.
    HeadlessFileHost();

    // ApplyStateCommand; what a command posts goes to the core's host.
    void SendCommand(int command) override;
    void SetMenuCheck(int, bool) override {}

    // The box takes the rectangle's size when the window program would accept it (the
    // first size always, later ones from twice the larger interaction radius), and the
    // gas is reset (which does nothing while a file is read); the frame's place is kept.
    void MoveMainWindow(const FileRect& rect) override;
    FileRect MainWindowRect() override;

    // The viewers' open flags, and their places as read.
    void CloseViewer(FileViewer viewer) override;
    void ReinitialiseViewer(FileViewer) override {}
    void OpenViewer(FileViewer viewer) override;
    void MoveViewer(FileViewer viewer, const FileRect& rect) override;
    FileRect ViewerRect(FileViewer viewer) override;

    ColourTable& Colours() override { return colours_; }
    void RebuildSprites() override {}
    void RepaintBox() override {}

  private:
    ColourTable colours_;
    int frameLeft_ = 50;
    int frameTop_ = 50;
    FileRect viewers_[2] = {};
};

} // namespace velmox
