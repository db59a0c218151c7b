// The viewers and simulation files: a file read with the Distribution Viewer open in it
// opens (or re-initialises) the viewer with the file's settings, a file without it
// closes the viewer, and the Pressure dialog's mode and length travel with the file.
#include "viewer_fixture.h"

#include "files/sim_file_io.h"
#include "shell/window_file_host.h"

namespace velmox::test {
namespace {

using namespace platform;
namespace testing = platform::testing;

class ViewerFiles : public ViewerTest {
  protected:
    static void Press(WindowHandle dialog, int id) {
        ASSERT_TRUE(testing::Click(dialog, id)) << id;
        DrainThroughLoop();
    }
    static bool Checked(WindowHandle dialog, int id) {
        return testing::ReadControl(dialog, id).checked;
    }
    std::string File(const char* name) const { return (folder / name).string(); }
};

TEST_F(ViewerFiles, ADistributionViewerSavedOpenComesBackWithItsSettings) {
    Gas(100);
    Command(command::Distributions);
    WindowHandle viewer = DistViewerWindow;
    for (const int id : {6, 3, 10, 15, 14}) // Vel, Y, Two, Hold X, Auto Update
        Press(viewer, id);
    ASSERT_TRUE(WriteSimulationFile(File("open.sim"), ProgramFileHost()));
    Press(viewer, 12);
    ASSERT_TRUE(WriteSimulationFile(File("closed.sim"), ProgramFileHost()));

    // Read while closed: the viewer opens with the file's settings, not the reset ones.
    ASSERT_TRUE(ReadSimulationFile(File("open.sim"), ProgramFileHost()));
    Settle();
    ASSERT_EQ(Sim.DistViewerOpen, 1);
    viewer = DistViewerWindow;
    EXPECT_EQ(Sim.DistType, 6);
    EXPECT_EQ(Sim.DistAxis, 3);
    EXPECT_EQ(Sim.DistSpecies, SpeciesCodeTwo);
    EXPECT_EQ(Sim.DistHoldX, 1);
    EXPECT_EQ(Sim.DistAutoUpdate, 1);
    for (const int id : {6, 3, 10, 15, 14})
        EXPECT_TRUE(Checked(viewer, id)) << id;
    EXPECT_FALSE(Checked(viewer, 5));

    // Read while open with other settings: the open viewer takes the file's settings.
    Press(viewer, 8);
    Press(viewer, 15);
    ASSERT_TRUE(ReadSimulationFile(File("open.sim"), ProgramFileHost()));
    Settle();
    EXPECT_EQ(DistViewerWindow, viewer) << "the same viewer, initialised again";
    EXPECT_EQ(Sim.DistType, 6);
    EXPECT_TRUE(Checked(viewer, 6));
    EXPECT_TRUE(Checked(viewer, 15));

    // A file saved with the viewer closed closes it.
    ASSERT_TRUE(ReadSimulationFile(File("closed.sim"), ProgramFileHost()));
    Settle();
    EXPECT_EQ(Sim.DistViewerOpen, 0);
    EXPECT_FALSE(IsWindow(viewer));
}

TEST_F(ViewerFiles, PressureModeAndLengthTravelWithTheFile) {
    Command(command::Pressure);
    const WindowHandle dialog = PressureInfoWindow;
    Press(dialog, 712);
    SetDlgItemText(dialog, 713, "7");
    Ticks(3);
    ASSERT_TRUE(WriteSimulationFile(File("pressure.sim"), ProgramFileHost()));
    Press(dialog, 712);
    SetDlgItemText(dialog, 713, "30");
    ASSERT_EQ(Sim.UseTimeAverage, 1);
    ASSERT_TRUE(ReadSimulationFile(File("pressure.sim"), ProgramFileHost()));
    Settle();
    EXPECT_EQ(Sim.UseTimeAverage, 0);
    EXPECT_EQ(Sim.RunningMeanLength, 7);
    SendMessage(dialog, WM_COMMAND, 17, 0);
    EXPECT_EQ(Text(dialog, 711), "3 ticks") << "the running mean read back";
    // The open dialog follows the file's mode and length without restarting the mean.
    EXPECT_EQ(Text(dialog, 712), "Using running mean");
    EXPECT_EQ(Text(dialog, 713), "7");
    EXPECT_EQ(Sim.WindowFill, 3);
}

} // namespace
} // namespace velmox::test
