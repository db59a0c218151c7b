// The SYLK of every export read by a real spreadsheet: LibreOffice's SYLK reader
// converts each to CSV, and the cells must be the ones the export lays out.
#include "files/export_forms.h"
#include "files/exports.h"
#include "files/viewer_exports.h"
#include "measure/traces.h"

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
    // Strips from the back only, so an empty cell between filled ones stays, as the traces sheet
    // needs. A row with nothing in it becomes an empty row and is kept, so the number of rows
    // still compares.
    for (auto& row : rows)
        while (!row.empty() && row.back().empty())
            row.pop_back();
    return rows;
}

// The name becomes the stem of both the .slk and the .csv file, so it must be unique. The SYLK is
// made when the sheet is added, so later changes to Sim do not reach it.
struct Sheet {
    std::string name;
    std::string sylk;
    Cells expected;
};

using ExportsInASpreadsheet = CoreTest;

// Works through one simulation state that changes step by step, so the order of the blocks
// matters: a sheet depends on what the earlier ones left set. The sheets are converted together in
// a single call at the end and then compared one by one.
TEST_F(ExportsInASpreadsheet, EverySylkExportReadsAsTheCellsItLaysOut) {
    const fs::path soffice = FindSoffice();
    VELMOX_REQUIRE_SOFFICE(soffice);

    std::vector<Sheet> sheets;
    EmptyBox(400, 300, 6);
    // Species goes by index: molecules 0 to 2 are species one, 3 to 5 species two.
    Sim.SpeciesOneCount = 3;
    Sim.Time = 40000;
    Place(0, 10, 20, 3, 4);
    Place(1, 200, 100);
    Place(2, 50.5, 220, -1, -2);
    // Placed outside the sample box used further down, which is why the type 2 count there is 0.
    for (int i = 3; i < 6; ++i)
        Place(i, 300, 250);
    Mol.MfpDistance[0] = 1.5;
    Mol.MfpCollisions[0] = 3;
    Mol.MfpDistance[1] = 1234.5678;
    Mol.MfpCollisions[1] = 17;
    // The spreadsheet reads the padded numbers as values, so 1.5000 comes back as 1.5 and the four
    // molecules without data as plain zeros.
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
    // Reaches from 10, 20 to 110, 220. Molecule 0 on the corner and molecule 2 on the bottom edge
    // count as inside; molecule 1 at x 200 does not.
    Sim.SampleBox = {10, 20, 100, 200};
    Sim.SampleBoxDefined = 1;
    sheets.push_back({"count-two",
                      SylkText(SampleCountExport().table),
                      {{"Sample box count."},
                       {"Time:", "40000", "ticks"},
                       {"2", "type 1 molecules"},
                       {"0", "type 2 molecules"}}});
    // Height is measured up from the floor, 300 - 20 = 280, and Vy changes sign with it, so 4
    // downwards reads -4. The second speed is the root of 1 + 4, 2.2361.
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
    // Lowering the count turns slots 3 to 5 into exit times, listed from slot 5 downwards, hence
    // 100, 250, 900.
    Sim.MoleculeCount = 3;
    Mol.X[5] = 100;
    Mol.X[4] = 250;
    Mol.X[3] = 900;
    sheets.push_back(
        {"exits",
         SylkText(ExitTimesExport().table),
         {{"Times (ticks) at which molecules lost from tube"}, {"100"}, {"250"}, {"900"}}});

    // The viewers' exports. Molecules 3 to 5 left, one species: x of 10, 200 and 50.5 in
    // four columns.
    Sim.GridX = 4;
    // Columns are 400 / 4 = 100 wide: 10 and 50.5 fall in column 0 and 200, on an edge, in column
    // 2. The energies 12.5, 0 and 2.5 average 5.
    sheets.push_back(
        {"histogram-x",
         SylkText(DistributionExport({DistributionKind::PositionX, SpeciesCodeBoth}).table),
         {{"Distribution:", "X position"},
          {"Species:", "All"},
          {"Sample box:", "No"},
          {"Time:", "40000", "ticks"},
          {"Mean K-Energy:", "5"},
          {"Column", "Count"},
          {"0", "2"},
          {"1", "0"},
          {"2", "1"},
          {"3", "0"}}});
    Sim.GridX = 2;
    Sim.GridY = 2;
    // Cells are 200 x 150. Molecule 1 at x 200 belongs to the right-hand column, and molecule 2 at
    // y 220 to the lower row. The column changes fastest in the listing.
    sheets.push_back({"histogram-grid",
                      SylkText(DistributionExport({DistributionKind::Grid, SpeciesCodeOne}).table),
                      {{"Distribution:", "Position grid"},
                       {"Species:", "One"},
                       {"Sample box:", "No"},
                       {"Time:", "40000", "ticks"},
                       {"Mean K-Energy:", "5"},
                       {"Column", "Row from the top", "Count"},
                       {"0", "0", "1"},
                       {"1", "0", "1"},
                       {"0", "1", "1"},
                       {"1", "1", "0"}}});
    // A top speed of 49.99 puts the lower edges of the speed bins on whole numbers.
    Sim.TwoSpecies = 1;
    Place(0, 10, 20, 49.99, 0);
    Place(1, 200, 100);
    Place(2, 50.5, 220, 10.5, 0);
    // The squared speeds 2499.0001, 0 and 110.25 add up to 2609.2501. Half their mean is 434.875
    // and the root of the mean is 29.4915.
    Cells speeds = {{"Distribution:", "Speed"}, {"Species:", "One"},
                    {"Sample box:", "Yes"},     {"Time:", "40000", "ticks"},
                    {"Bin width:", "1"},        {"Mean K-Energy:", "434.875"},
                    {"RMS speed:", "29.4915"},  {"Speed lower edge", "Count"}};
    // Three bins are filled: 0 by the molecule at rest, 10 by the speed 10.5 and 49 by 49.99.
    for (int i = 0; i < 50; ++i)
        speeds.push_back({std::to_string(i), i == 0 || i == 10 || i == 49 ? "1" : "0"});
    // Covers the whole box, so the sheet says Yes for the sample box and still counts all three
    // molecules.
    Sim.SampleBox = {0, 0, 400, 300};
    sheets.push_back(
        {"histogram-speed",
         SylkText(DistributionExport({DistributionKind::Speed, SpeciesCodeOne, 0, 1}).table),
         speeds});

    Sim.Time = 5;
    InitTraces();
    sheets.push_back({"traces-none",
                      SylkText(TracesExport().table),
                      {{"Functions of time"}, {"Time:", "5", "ticks"}, {"No traces recorded"}}});
    Sim.TaggedMolecule = 1;
    Sim.TraceQuantity[0] = 7;  // Wall position
    Sim.TraceQuantity[3] = 14; // Tagged Y Pos: 300 - 100
    Sim.WallX = 200;
    Sim.Time = 10;
    SampleTraces();
    // Switched on between the two samples, so its cell at tick 10 is empty. Its column still
    // stands between those of traces 0 and 3, because columns follow the trace index, not the
    // order of switching on.
    Sim.TraceQuantity[2] = 23; // Recirculation count, from the second sample on
    Sim.RecirculatedCount = 4;
    Sim.Time = 20;
    SampleTraces();
    sheets.push_back(
        {"traces",
         SylkText(TracesExport().table),
         {{"Functions of time"},
          {"Time:", "20", "ticks"},
          {"Tick", "Black: Wall position", "Green: Recirculation count", "Blue: Tagged Y Pos"},
          {"10", "200", "", "200"},
          {"20", "200", "4", "200"}}});

    // Cleared first, so that a CSV left by an earlier run cannot stand in for one that was not
    // written this time.
    const fs::path work = fs::absolute("exports_spreadsheet_check");
    fs::remove_all(work);
    fs::create_directories(work);
    std::vector<fs::path> files;
    for (const Sheet& sheet : sheets) {
        files.push_back(work / (sheet.name + ".slk"));
        // Binary mode keeps the line ends exactly as exported. The stream is a temporary and
        // closes at the end of the statement, so the file is complete before the conversion
        // starts.
        std::ofstream(files.back(), std::ios::binary) << sheet.sylk;
    }
    ASSERT_EQ(ConvertSylkToCsv(soffice, work, files), "");
    for (const Sheet& sheet : sheets) {
        const fs::path csv = work / "out" / (sheet.name + ".csv");
        // A missing CSV ends the test and shows the converter's log, while a wrong cell below only
        // records a failure, so the remaining sheets are still checked.
        ASSERT_TRUE(fs::exists(csv)) << sheet.name << ReadWholeFile(work / "soffice.log");
        EXPECT_EQ(WithoutTrailingEmpties(CsvCells(ReadWholeFile(csv))), sheet.expected)
            << sheet.name << ":\n"
            << ReadWholeFile(csv);
    }
}

} // namespace
} // namespace velmox::test
