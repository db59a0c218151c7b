// The core's one outlet to the outside world.
//
// The simulation core draws, posts commands, shows message boxes and reads the clock
// only through this interface. The window program implements it over its main window;
// headless users (tests, benchmarks, the command-line runner) get QuietHost, which
// draws nothing, records what was posted or sent, answers every box with OK and has
// a settable clock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmox {

// The windows the core addresses. The host maps them to its own window handles.
enum class Window : std::uint8_t { Main, DistViewer, TimeViewer, EntropyInfo, PressureInfo };

// The four pre-rendered molecule images.
enum class Sprite : std::uint8_t { One, Two, TaggedOne, TaggedTwo };

enum class BoxButtons : std::uint8_t { Ok, YesNo };
enum class BoxIcon : std::uint8_t { None, Information, Exclamation };
enum class BoxAnswer : std::uint8_t { Ok, Yes, No };

// Command numbers of the main window that the core posts or sends.
inline constexpr int CommandQuit = 1;
inline constexpr int CommandParameters = 3;
inline constexpr int CommandRun = 6;
inline constexpr int CommandTwoSpecies = 9;
inline constexpr int CommandRefresh = 17; // a viewer's refresh request

class Host {
  public:
    virtual ~Host() = default;

    // Drawing of one tick: Begin before the first molecule, End after the last.
    virtual void BeginTickDrawing() {}
    virtual void EndTickDrawing() {}
    // XOR-transfers the image with its top-left corner at (trunc(x - r), trunc(y - r)).
    virtual void BlitMolecule(Sprite sprite, int radius, double x, double y) {
        (void)sprite, (void)radius, (void)x, (void)y;
        drawsNoMolecules_ = true;
    }
    // A trail segment in copy mode with the trail colour, end point not drawn.
    virtual void DrawTrail(int x0, int y0, int x1, int y1) {
        (void)x0, (void)y0, (void)x1, (void)y1;
        drawsNoTrails_ = true;
    }
    // True once a call has reached the empty BlitMolecule (DrawTrail) above: the host
    // draws nothing, and the run driver stops making the calls. A host that draws
    // overrides them and does not call these.
    bool DrawsNoMolecules() const { return drawsNoMolecules_; }
    bool DrawsNoTrails() const { return drawsNoTrails_; }
    // Makes the on-screen state of the wall and tube equal to wanted (XOR toggle).
    virtual void ToggleWall(bool wanted) { (void)wanted; }

    // Messages to the program's windows. Posted ones are handled after the current
    // work, in order; sent ones run before the call returns.
    virtual void PostCommand(Window target, int command) = 0;
    virtual void SendCommand(Window target, int command) = 0;
    virtual void PostPaint(Window target) = 0;
    virtual void SendPaint(Window target) = 0;
    // Replaces the text of the main menu item with the given command number.
    virtual void SetMenuItemText(int command, std::string_view text) = 0;

    // A modal message box owned by the given window; returns the button pressed.
    virtual BoxAnswer ShowMessageBox(Window owner, std::string_view text, std::string_view caption,
                                     BoxButtons buttons, BoxIcon icon) = 0;

    // Lets other programs run for a moment without handling any of our messages
    // (the run driver calls it between molecules when SystemHog is off).
    virtual void YieldBriefly() {}

    // Calendar time in seconds; the reset seeds the random generator from it.
    virtual std::int64_t CalendarSeconds() = 0;

  private:
    bool drawsNoMolecules_ = false;
    bool drawsNoTrails_ = false;
};

// What a QuietHost saw: one posted or sent message, a menu text change or a box.
struct HostEvent {
    enum class Kind : std::uint8_t {
        PostCommand,
        SendCommand,
        PostPaint,
        SendPaint,
        MenuText,
        Box
    };
    Kind kind = Kind::PostCommand;
    Window target = Window::Main;
    int command = 0;                // the command, or the menu item for MenuText
    std::array<char, 256> text{};   // menu text or box text, truncated, zero-ended
    std::array<char, 64> caption{}; // box caption

    std::string_view Text() const { return text.data(); }
    std::string_view Caption() const { return caption.data(); }
};

class QuietHost : public Host {
  public:
    // Keeps up to this many events; further ones are counted but not stored, so
    // recording never allocates after construction.
    static constexpr std::size_t Capacity = 4096;

    QuietHost();

    void PostCommand(Window target, int command) override;
    void SendCommand(Window target, int command) override;
    void PostPaint(Window target) override;
    void SendPaint(Window target) override;
    void SetMenuItemText(int command, std::string_view text) override;
    BoxAnswer ShowMessageBox(Window owner, std::string_view text, std::string_view caption,
                             BoxButtons buttons, BoxIcon icon) override;
    std::int64_t CalendarSeconds() override;

    // Fixes the clock at the given second; without it the real clock is read.
    void SetClock(std::int64_t seconds);

    const std::vector<HostEvent>& Events() const { return events_; }
    std::size_t DroppedEvents() const { return dropped_; }
    void ClearEvents();
    // Number of recorded events of a kind, for a target and command (-1: any command).
    int Count(HostEvent::Kind kind, Window target, int command = -1) const;
    // Number of message boxes shown.
    int BoxCount() const;

  private:
    HostEvent& Record(HostEvent::Kind kind, Window target, int command);

    std::vector<HostEvent> events_;
    HostEvent overflow_;
    std::size_t dropped_ = 0;
    bool clockSet_ = false;
    std::int64_t clock_ = 0;
};

// The host the core uses. Defaults to a program-wide QuietHost.
Host& CurrentHost();
// Installs a host (nullptr restores the default QuietHost). The host must outlive its use.
void SetHost(Host* host);
// The default QuietHost, for headless users that want to inspect it.
QuietHost& DefaultHost();

} // namespace velmox
