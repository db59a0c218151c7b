// SYLK from the clipboard read by a real spreadsheet: the bytes offered under the SYLK
// type are converted by LibreOffice's SYLK reader (soffice --convert-to csv) and the
// cells compared. soffice runs with a profile of its own inside the build tree. A
// developer machine without LibreOffice skips this; CI, which installs it, fails.
#include "shell/platform/clipboard.h"
#include "shell/platform/dialog_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmox::platform::test {
namespace {

namespace fs = std::filesystem;

constexpr char SylkType[] = "application/x-openoffice-sylk;windows_formatname=\"Sylk\"";

// The soffice program on the PATH, or an empty path.
fs::path FindSoffice() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir) / "soffice";
        std::error_code error;
        if (!dir.empty() && fs::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The rows of a CSV text without quoted separators, each split at its commas.
std::vector<std::vector<std::string>> Cells(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(field.size() >= 2 && field.front() == '"' && field.back() == '"'
                              ? field.substr(1, field.size() - 2)
                              : field);
        if (!line.empty() && line.back() == ',') row.emplace_back();
        rows.push_back(row);
    }
    return rows;
}

TEST(ClipboardSpreadsheetTest, SylkOnTheClipboardReadsAsTheCellsItDescribes) {
    const fs::path soffice = FindSoffice();
    if (soffice.empty()) {
        const char* ci = std::getenv("CI");
        if (ci != nullptr && std::string(ci) == "true")
            FAIL() << "soffice is missing; scripts/setup.sh installs libreoffice-calc-nogui";
        GTEST_SKIP() << "soffice (libreoffice-calc-nogui) is not installed";
    }

    // The mean-free-path export's layout for two molecules.
    const std::string sylk = "ID;PVELMOX\r\nF;DG3G10\r\n"
                             "C;X1;Y1;K\"Mean Free Path Data:\"\r\n"
                             "C;X1;Y2;K\"Time\"\r\nC;X2;Y2;K40000\r\nC;X3;Y2;K\"ticks\"\r\n"
                             "C;X1;Y3;K\"Distance\"\r\nC;X2;Y3;K\"Collisions\"\r\n"
                             "C;X1;Y4;K    1.5000\r\nC;X2;Y4;K     3\r\n"
                             "C;X1;Y5;K   12.2500\r\nC;X2;Y5;K    17\r\n"
                             "E\r\n";
    std::vector<char> block(sylk.size() + 100, 0);
    std::copy(sylk.begin(), sylk.end(), block.begin());
    ASSERT_TRUE(OpenClipboard({}));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(SetClipboardData(CF_SYLK, std::move(block)));
    ASSERT_TRUE(CloseClipboard());

    const fs::path work = fs::absolute("spreadsheet_check");
    fs::remove_all(work);
    fs::create_directories(work / "out");
    const fs::path pasted = work / "pasted.slk";
    std::ofstream(pasted, std::ios::binary) << testing::ClipboardBytes(SylkType);

    std::ostringstream command;
    command << '"' << soffice.string() << "\" -env:UserInstallation=file://"
            << (work / "profile").string()
            << " --headless --convert-to csv --infilter=SYLK --outdir \"" << (work / "out").string()
            << "\" \"" << pasted.string() << "\" > \"" << (work / "soffice.log").string()
            << "\" 2>&1";
    ASSERT_EQ(std::system(command.str().c_str()), 0) << ReadFile(work / "soffice.log");
    const fs::path csv = work / "out" / "pasted.csv";
    ASSERT_TRUE(fs::exists(csv)) << ReadFile(work / "soffice.log");

    const std::vector<std::vector<std::string>> expected = {
        {"Mean Free Path Data:", "", ""},
        {"Time", "40000", "ticks"},
        {"Distance", "Collisions", ""},
        {"1.5", "3", ""},
        {"12.25", "17", ""},
    };
    EXPECT_EQ(Cells(ReadFile(csv)), expected) << ReadFile(csv);
}

} // namespace
} // namespace velmox::platform::test
