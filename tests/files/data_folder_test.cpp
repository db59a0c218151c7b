// Finding the data folder from a program's file: installed layouts, build trees with
// their marker file, and programs that have neither.
#include "files/data_folder.h"
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmox {
namespace {

namespace fs = std::filesystem;

class DataFolderLookup : public testing::Test {
  protected:
    void SetUp() override {
        // One folder per case: CTest runs the cases in parallel.
        root = fs::temp_directory_path() /
               (std::string("velmox-data-folder-") +
                testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // A program file at the relative path, with its folders.
    fs::path Program(const fs::path& relative) const {
        const fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\n";
        return file;
    }
    // The installed data folder beside a program in <prefix>/bin.
    fs::path InstalledFolder(const fs::path& prefix) const {
        const fs::path folder =
            (root / prefix / "bin" / InstalledDataFolderFromProgram()).lexically_normal();
        fs::create_directories(folder);
        return folder;
    }
    void Marker(const fs::path& folder, const std::string& text) const {
        fs::create_directories(root / folder);
        std::ofstream(root / folder / BuildTreeMarkerName) << text;
    }
    fs::path Folder(const fs::path& relative) const {
        fs::create_directories(root / relative);
        return root / relative;
    }

    fs::path root;
};

TEST_F(DataFolderLookup, AnInstalledProgramFindsTheFolderBesideItsPrefix) {
    const fs::path data = InstalledFolder("usr");
    EXPECT_EQ(FindDataFolder(Program("usr/bin/velmox")), data);
    // The prefix may be anywhere: a staging folder, /opt, a moved install.
    const fs::path moved = InstalledFolder("stage/opt/velmox");
    EXPECT_EQ(FindDataFolder(Program("stage/opt/velmox/bin/velmox-cli")), moved);
}

TEST_F(DataFolderLookup, TheInstalledFolderComesBeforeABuildTreeMarker) {
    const fs::path data = InstalledFolder("tree");
    Marker("tree", (Folder("source/resources")).string() + "\n");
    EXPECT_EQ(FindDataFolder(Program("tree/bin/velmox")), data);
}

TEST_F(DataFolderLookup, AProgramInABuildTreeFindsTheFolderTheMarkerNames) {
    const fs::path resources = Folder("source/resources");
    Marker("build/release", resources.string() + "\n");
    struct Case {
        const char* program;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"build/release/velmox", resources},               // the marker's own folder
        {"build/release/shell/velmox", resources},         // one level down
        {"build/release/tools/cli/velmox-cli", resources}, // two levels down
        {"build/release/tests/a/b/probe", resources},      // three levels down
        {"build/release/tests/a/b/c/probe", fs::path()},   // too deep to look that far up
        {"build/debug/shell/velmox", fs::path()},          // another tree without a marker
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindDataFolder(Program(c.program)), c.expected) << c.program;
}

TEST_F(DataFolderLookup, TheMarkerIsReadLeniently) {
    const fs::path resources = Folder("source/resources");
    struct Case {
        const char* text;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"", fs::path()},                                    // names nothing
        {"\n", fs::path()},                                  // names nothing
        {"../source/resources\n", resources},                // relative to the marker's folder
        {"../source/resources\r\n", resources},              // written with a CR
        {"../source/missing\n", fs::path()},                 // a folder that is not there
        {"../source/resources/../resources  \n", resources}, // trailing blanks, dots
    };
    for (const Case& c : cases) {
        Marker("build", c.text);
        EXPECT_EQ(FindDataFolder(Program("build/velmox")), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(DataFolderLookup, AProgramWithNeitherHasNoDataFolder) {
    EXPECT_EQ(FindDataFolder(Program("usr/local/bin/velmox")), fs::path());
    EXPECT_EQ(FindDataFolder(fs::path()), fs::path());
    // A data folder that is a file is no folder.
    fs::create_directories((root / "pre/bin" / InstalledDataFolderFromProgram()).parent_path());
    std::ofstream((root / "pre/bin" / InstalledDataFolderFromProgram()).lexically_normal()) << "x";
    EXPECT_EQ(FindDataFolder(Program("pre/bin/velmox")), fs::path());
}

TEST(DataFolder, TheTestProgramFindsTheSourceTreesResources) {
    // The tests run from the build tree: the marker written by configuring leads to the
    // help pages the programs bundle.
    ASSERT_FALSE(RunningProgram().empty());
    const fs::path& folder = DataFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_regular_file(folder / HelpFolderName / "index.html")) << folder;
    EXPECT_EQ(&DataFolder(), &folder); // looked up once
}

} // namespace
} // namespace velmox
