// The SYLK of every export read by a real spreadsheet: LibreOffice's SYLK reader
// converts each to CSV, and the cells must be the ones the export lays out.
#include "files/export_forms.h"
#include "files/exports.h"

#include "support/core_fixture.h"
#include "support/spreadsheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmox::test {
namespace {

namespace fs = std::filesystem;

// LibreOffice pads every row to the widest one; trailing empty cells carry nothing.
Cells WithoutTrailingEmpties(Cells rows) {
    for (auto& row : rows)
        while (!row.empty() && row.back().empty())
            row.pop_back();
    return rows;
}

struct Sheet {
    std::string name;
    std::string sylk;
    Cells expected;
};

using ExportsInASpreadsheet = CoreTest;

TEST_F(ExportsInASpreadsheet, EverySylkExportReadsAsTheCellsItLaysOut) {
    const fs::path soffice = FindSoffice();
    VELMOX_REQUIRE_SOFFICE(soffice);

    std::vector<Sheet> sheets;
    EmptyBox(400, 300, 6);
    Sim.SpeciesOneCount = 3;
    Sim.Time = 40000;
    Place(0, 10, 20, 3, 4);
    Place(1, 200, 100);
    Place(2, 50.5, 220, -1, -2);
    for (int i = 3; i < 6; ++i)
        Place(i, 300, 250);
    Mol.MfpDistance[0] = 1.5;
    Mol.MfpCollisions[0] = 3;
    Mol.MfpDistance[1] = 1234.5678;
    Mol.MfpCollisions[1] = 17;
    sheets.push_back({"mfp",
                      SylkText(MfpDataExport().table),
                      {{"Mean Free Path Data:"},
                       {"Time", "40000", "ticks"},
                       {"Distance", "Collisions"},
                       {"1.5", "3"},
                       {"1234.5678", "17"},
                       {"0", "0"},
                       {"0", "0"},
                       {"0", "0"},
                       {"0", "0"}}});

    sheets.push_back({"history-none",
                      SylkText(TagHistoryExport().table),
                      {{"Distance between Tagged molecule Collisions:"},
                       {"Time:", "40000", "ticks"},
                       {"No Collisions yet"}}});
    Sim.TagCollisionCount = 3;
    Sim.TagHistory[0] = 1.5;
    Sim.TagHistory[1] = 20.25;
    Sim.TagHistory[2] = 300.125;
    sheets.push_back({"history",
                      SylkText(TagHistoryExport().table),
                      {{"Distance between Tagged molecule Collisions:"},
                       {"Time:", "40000", "ticks"},
                       {"3", "Collisions so far"},
                       {"1.5"},
                       {"20.25"},
                       {"300.125"}}});

    sheets.push_back(
        {"count-undefined", SylkText(SampleCountExport().table), {{"Sample region undefined"}}});
    sheets.push_back(
        {"dump-undefined", SylkText(FullDumpExport().table), {{"Sample region undefined"}}});
    Sim.SampleBox = {10, 20, 100, 200};
    Sim.SampleBoxDefined = 1;
    sheets.push_back({"count-two",
                      SylkText(SampleCountExport().table),
                      {{"Sample box count."},
                       {"Time:", "40000", "ticks"},
                       {"2", "type 1 molecules"},
                       {"0", "type 2 molecules"}}});
    sheets.push_back({"dump",
                      SylkText(FullDumpExport().table),
                      {{"Sample box full dump", "Time:", "40000", "ticks", "Upper left:", "10",
                        "20", "Lower right:", "110", "220"},
                       {"Index", "Species", "X", "Height", "Vx", "Vy", "Speed"},
                       {"0", "1", "10", "280", "3", "-4", "5"},
                       {"2", "1", "50.5", "80", "-1", "2", "2.2361"}}});
    Sim.TwoSpecies = 0;
    sheets.push_back(
        {"count-one",
         SylkText(SampleCountExport().table),
         {{"Sample box count."}, {"Time:", "40000", "ticks"}, {"2", "molecules in sample box"}}});

    sheets.push_back(
        {"exits-none", SylkText(ExitTimesExport().table), {{"No molecules lost yet"}}});
    Sim.MoleculeCount = 3;
    Mol.X[5] = 100;
    Mol.X[4] = 250;
    Mol.X[3] = 900;
    sheets.push_back(
        {"exits",
         SylkText(ExitTimesExport().table),
         {{"Times (ticks) at which molecules lost from tube"}, {"100"}, {"250"}, {"900"}}});

    const fs::path work = fs::absolute("exports_spreadsheet_check");
    fs::remove_all(work);
    fs::create_directories(work);
    std::vector<fs::path> files;
    for (const Sheet& sheet : sheets) {
        files.push_back(work / (sheet.name + ".slk"));
        std::ofstream(files.back(), std::ios::binary) << sheet.sylk;
    }
    ASSERT_EQ(ConvertSylkToCsv(soffice, work, files), "");
    for (const Sheet& sheet : sheets) {
        const fs::path csv = work / "out" / (sheet.name + ".csv");
        ASSERT_TRUE(fs::exists(csv)) << sheet.name << ReadWholeFile(work / "soffice.log");
        EXPECT_EQ(WithoutTrailingEmpties(CsvCells(ReadWholeFile(csv))), sheet.expected)
            << sheet.name << ":\n"
            << ReadWholeFile(csv);
    }
}

} // namespace
} // namespace velmox::test
