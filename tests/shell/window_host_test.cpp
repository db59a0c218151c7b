// The core's outlet over the layer: messages to registered windows, the menu text,
// message boxes, the clock and drawing outside a tick.
#include "box_fixture.h"

#include "core/run_tick.h"
#include "shell/platform/menu.h"
#include "shell/platform/message_box.h"

namespace velmox::test {
namespace {

class WindowHostTest : public BoxTest {};

TEST_F(WindowHostTest, CommandsGoToRegisteredWindowsOnly) {
    host.PostCommand(Window::PressureInfo, CommandRefresh); // no such window yet: dropped
    host.SetWindow(Window::PressureInfo, window);
    host.PostCommand(Window::PressureInfo, CommandRefresh);
    host.PostCommand(Window::Main, CommandParameters);
    EXPECT_TRUE(commands.empty()); // posted, so handled after the current work
    host.SendCommand(Window::Main, CommandTwoSpecies);
    EXPECT_EQ(commands, (std::vector<int>{CommandTwoSpecies}));
    Drain();
    EXPECT_EQ(commands, (std::vector<int>{CommandTwoSpecies, CommandRefresh, CommandParameters}));
    host.SetWindow(Window::PressureInfo, {});
    host.PostCommand(Window::PressureInfo, CommandRefresh);
    Drain();
    EXPECT_EQ(commands.size(), 3u);
}

TEST_F(WindowHostTest, SentPaintRunsAtOncePostedPaintAfterTheQueue) {
    host.SendPaint(Window::Main);
    EXPECT_EQ(paints, 1);
    host.PostPaint(Window::Main);
    EXPECT_EQ(paints, 1);
    Drain();
    EXPECT_EQ(paints, 2);
}

TEST_F(WindowHostTest, MinimisedTickPostsAPaintForTheTickCount) {
    Sim.Iconic = 1;
    RunTick();
    EXPECT_EQ(paints, 0);
    Drain();
    EXPECT_EQ(paints, 1);
}

TEST_F(WindowHostTest, LastStepPutsTheRunTextBack) {
    const platform::MenuHandle menu = platform::GetMenu(window);
    platform::ModifyMenu(menu, CommandRun, platform::MF_BYCOMMAND, CommandRun, "&Stop");
    Sim.StepsLeft = 2;
    RunTick();
    EXPECT_EQ(platform::GetMenuString(menu, CommandRun, platform::MF_BYCOMMAND), "&Stop");
    RunTick();
    EXPECT_EQ(platform::GetMenuString(menu, CommandRun, platform::MF_BYCOMMAND), "&Run");
    EXPECT_EQ(platform::testing::ReadMenuBarItem(window, CommandRun).text, "&Run");
}

TEST_F(WindowHostTest, MessageBoxesOwnedByTheWindowWithTheirAnswers) {
    platform::testing::ScriptMessageBoxAnswers({platform::IDYES, platform::IDNO, platform::IDOK});
    EXPECT_EQ(
        host.ShowMessageBox(Window::Main, "sure?", "VELMOX", BoxButtons::YesNo, BoxIcon::None),
        BoxAnswer::Yes);
    EXPECT_EQ(
        host.ShowMessageBox(Window::Main, "sure?", "VELMOX", BoxButtons::YesNo, BoxIcon::None),
        BoxAnswer::No);
    EXPECT_EQ(host.ShowMessageBox(Window::Main, "Number of molecules: 5\r\nProcessing #2",
                                  "Data Structure Error!", BoxButtons::Ok, BoxIcon::Exclamation),
              BoxAnswer::Ok);
    const auto& boxes = platform::testing::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].owner, window);
    EXPECT_EQ(boxes[0].flags, platform::MB_YESNO);
    EXPECT_EQ(boxes[2].flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[2].shownText, "Number of molecules: 5\nProcessing #2");
    EXPECT_EQ(boxes[2].shownCaption, "Data Structure Error!");
}

TEST_F(WindowHostTest, ClockIsTheLayersSettableClock) {
    platform::SetCalendarClock(42);
    EXPECT_EQ(host.CalendarSeconds(), 42);
    platform::SetCalendarClock(std::nullopt);
    EXPECT_GT(host.CalendarSeconds(), 1'600'000'000);
}

TEST_F(WindowHostTest, DrawingOutsideATickUsesItsOwnContexts) {
    const std::vector<platform::Colour> before = Screen();
    host.BlitMolecule(Sprite::Two, 5, 250.0, 150.0);
    EXPECT_NE(Screen(), before);
    host.BlitMolecule(Sprite::Two, 5, 250.0, 150.0);
    EXPECT_EQ(Screen(), before);
    host.DrawTrail(10, 10, 20, 10);
    EXPECT_EQ(At(10, 10), Colours[TrailColour]);
    EXPECT_NE(At(20, 10), Colours[TrailColour]); // the end point is not drawn
}

} // namespace
} // namespace velmox::test
