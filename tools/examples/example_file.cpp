/*
 * Turns description text into the bytes of a simulation file. BuildExample must run first, as it
 * fills the program-wide state that is then saved; the host supplies only window places and
 * colours.
 */
#include "example_file.h"

#include "core/commands/state_commands.h"
#include "files/settings_files.h"
#include "files/sim_file_host.h"
#include "files/sim_file_io.h"
#include "resources/dialog_templates/compiled_dialog_templates.h"
#include "resources/dialog_templates/dialog_units.h"

namespace velmox::examples {

namespace {

// What the writer asks of the program around the state: where the example's windows
// stand, and the default colours. Nothing is read through it.
class ExampleFileHost final : public SimFileHost {
  public:
    explicit ExampleFileHost(const ExampleWindows& windows)
        : windows_(windows), colours_(DefaultColourTable()) {}

    // Commands still act on the state, while the overrides that would touch a real window do
    // nothing.
    void SendCommand(int command) override { ApplyStateCommand(command); }
    void SetMenuCheck(int, bool) override {}
    void MoveMainWindow(const FileRect&) override {}
    // The frame is derived from the box size, so it follows the size the set-up chose.
    FileRect MainWindowRect() override {
        return RectOfBox(windows_.main.x, windows_.main.y, windows_.boxWidth, windows_.boxHeight);
    }
    void CloseViewer(FileViewer) override {}
    void ReinitialiseViewer(FileViewer) override {}
    void OpenViewer(FileViewer) override {}
    void MoveViewer(FileViewer, const FileRect&) override {}
    FileRect ViewerRect(FileViewer viewer) override {
        // Any viewer other than Distributions gets the time viewer's frame.
        return viewer == FileViewer::Distributions
                   ? DialogRect("DistViewerDlg", windows_.distributionViewerAt)
                   : DialogRect("TimeViewerDlg", windows_.timeViewerAt);
    }
    ColourTable& Colours() override { return colours_; }
    void RebuildSprites() override {}
    void RepaintBox() override {}

  private:
    static FileRect DialogRect(std::string_view name, ScreenPosition at) {
        const DialogTemplate* dialog = FindDialogTemplate(name);
        // An unknown template gives an empty frame at the right place instead of an error.
        if (dialog == nullptr) return RectOfBox(at.x, at.y, 0, 0);
        // Template sizes are in dialog units, which scale with the font. Fixed letter sizes make
        // the pixels independent of the machine building the file.
        const DialogUnits units({ViewerLetterWidth, ViewerLetterHeight});
        return RectOfBox(at.x, at.y, units.ToPixelsX(dialog->rect.width),
                         units.ToPixelsY(dialog->rect.height));
    }

    ExampleWindows windows_;
    ColourTable colours_;
};

} // namespace

std::vector<std::uint8_t> ExampleFileBytes(std::string_view descriptionText) {
    const ExampleWindows windows = BuildExample(ParseDescription(descriptionText));
    ExampleFileHost host(windows);
    return SimulationFileBytes(host);
}

} // namespace velmox::examples
