// The exports of the Data menu, byte for byte in both forms: mean-free-path data, the
// tagged history, the sample box count, the exit times and the full dump.
#include "files/export_forms.h"
#include "files/exports.h"

#include "support/core_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace velmox::test {
namespace {

// The two records that open the SYLK texts here. The tests wrap it in std::string because two
// character arrays cannot be joined with +.
constexpr char Header[] = "ID;PVELMOX\r\nF;DG3G10\r\n";

using Exports = CoreTest;

// A distance takes 10 characters with four decimals and a count takes 6, with a space between them
// in the plain text. SYLK keeps the padding inside the cell and CSV drops it. 1234.56789 rounds to
// 1234.5679, and 32767 is the largest count 16 bits with a sign can hold.
TEST_F(Exports, MfpDataLinesUpDistancesAndCountsInFixedWidths) {
    EmptyBox(500, 300, 2);
    Sim.Time = 40000;
    Mol.MfpDistance[0] = 12.5;
    Mol.MfpCollisions[0] = 3;
    Mol.MfpDistance[1] = 1234.56789;
    Mol.MfpCollisions[1] = 32767;
    const Export e = MfpDataExport();
    EXPECT_EQ(e.text, "Mean Free Path Data: Time 40000 ticks\r\nDistance\tCollisions\r\n"
                      "   12.5000      3\r\n"
                      " 1234.5679  32767\r\n");
    // The title and the time share a line in the plain text but are separate rows here, so the
    // data starts in row 4.
    EXPECT_EQ(SylkText(e.table), std::string(Header) +
                                     "C;X1;Y1;K\"Mean Free Path Data:\"\r\n"
                                     "C;X1;Y2;K\"Time\"\r\nC;X2;Y2;K40000\r\nC;X3;Y2;K\"ticks\"\r\n"
                                     "C;X1;Y3;K\"Distance\"\r\nC;X2;Y3;K\"Collisions\"\r\n"
                                     "C;X1;Y4;K   12.5000\r\nC;X2;Y4;K     3\r\n"
                                     "C;X1;Y5;K 1234.5679\r\nC;X2;Y5;K 32767\r\n"
                                     "E\r\n");
    EXPECT_EQ(CsvText(e.table), "Time (ticks),Distance,Collisions\r\n"
                                "40000,12.5000,3\r\n"
                                "40000,1234.5679,32767\r\n");
}

TEST_F(Exports, MfpDataBlocksAreEstimatedFromTheMoleculeCount) {
    struct Case {
        int molecules;
        std::uint32_t text, sylk;
    };
    // The plain text is estimated at 200 + 25 per molecule and the SYLK at 300 + 60 per molecule:
    // 1000 molecules give 25200 and 60300. No molecules still leaves the fixed part.
    for (const Case c : {Case{0, 200, 300}, Case{1, 225, 360}, Case{1000, 25200, 60300}}) {
        EmptyBox(500, 300, c.molecules);
        const Export e = MfpDataExport();
        // The second argument is the export format: 1 for plain text, 4 for SYLK.
        EXPECT_EQ(ExportEstimate(e, 1), c.text) << c.molecules;
        EXPECT_EQ(ExportEstimate(e, 4), c.sylk) << c.molecules;
        EXPECT_TRUE(e.limited);
        EXPECT_EQ(e.table.rows.size(), static_cast<std::size_t>(c.molecules));
    }
}

// TagCollisionCount decides how many entries are listed. The fourth entry is set below but must
// not appear, since it lies past the count of three.
TEST_F(Exports, TaggedHistoryListsTheCompletedPathsOnly) {
    Sim.Time = 77;
    const Export none = TagHistoryExport();
    EXPECT_EQ(none.text, "Distance between Tagged molecule Collisions:\r\nTime 77 ticks\r\n"
                         "No Collisions yet\r\n");
    EXPECT_EQ(SylkText(none.table),
              std::string(Header) + "C;X1;Y1;K\"Distance between Tagged molecule Collisions:\"\r\n"
                                    "C;X1;Y2;K\"Time:\"\r\nC;X2;Y2;K77\r\nC;X3;Y2;K\"ticks\"\r\n"
                                    "C;X1;Y3;K\"No Collisions yet\"\r\nE\r\n");

    Sim.TagCollisionCount = 3;
    Sim.TagHistory[0] = 1.5;
    Sim.TagHistory[1] = 20.25;
    Sim.TagHistory[2] = 300.125;
    Sim.TagHistory[3] = 9.0; // the path still being gathered
    const Export three = TagHistoryExport();
    EXPECT_EQ(three.text, "Distance between Tagged molecule Collisions:\r\nTime 77 ticks\r\n"
                          "3 Collisions so far\r\n"
                          "    1.5000\r\n   20.2500\r\n  300.1250\r\n");
    EXPECT_EQ(SylkText(three.table),
              std::string(Header) +
                  "C;X1;Y1;K\"Distance between Tagged molecule Collisions:\"\r\n"
                  "C;X1;Y2;K\"Time:\"\r\nC;X2;Y2;K77\r\nC;X3;Y2;K\"ticks\"\r\n"
                  "C;X1;Y3;K3\r\nC;X2;Y3;K\"Collisions so far\"\r\n"
                  "C;X1;Y4;K    1.5000\r\nC;X1;Y5;K   20.2500\r\nC;X1;Y6;K  300.1250\r\n"
                  "E\r\n");
    // Far above what three paths need: the plain text here is only 118 characters long.
    EXPECT_EQ(ExportEstimate(three, 1), 3800u);
    EXPECT_EQ(ExportEstimate(three, 4), 7550u);
}

TEST_F(Exports, DistancesTooLongForTheirWidthGrowTheTextPastItsEstimate) {
    // Fills the history completely. The last path lands in SYLK row 253, after three heading rows,
    // so there are 250 of them, and at 20 characters a line they take 5000 characters before any
    // heading.
    Sim.TagCollisionCount = TagHistorySize;
    for (double& d : Sim.TagHistory)
        d = 1e12; // "1000000000000.0000": 18 characters where 10 were planned
    const Export e = TagHistoryExport();
    EXPECT_GT(e.text.size(), ExportEstimate(e, 1));
    // The line ends on both sides show that the number stands whole on its line, neither cut nor
    // padded.
    EXPECT_NE(e.text.find("\r\n1000000000000.0000\r\n"), std::string::npos);
    EXPECT_GT(SylkText(e.table).size(), ExportEstimate(e, 4));
    EXPECT_NE(SylkText(e.table).find("C;X1;Y253;K1000000000000.0000\r\nE\r\n"), std::string::npos);
}

TEST_F(Exports, SampleCountWithoutABoxSaysSoWithoutALineEnd) {
    EmptyBox(500, 300, 4);
    const Export e = SampleCountExport();
    EXPECT_EQ(e.text, "Sample region undefined");
    EXPECT_EQ(SylkText(e.table),
              std::string(Header) + "C;X1;Y1;K\"Sample region undefined\"\r\nE\r\n");
    // The message is heading only. With no records and no column names, there is nothing for CSV
    // to write.
    EXPECT_FALSE(e.table.HasRecords());
    EXPECT_EQ(CsvText(e.table), "");
}

TEST_F(Exports, SampleCountCountsEdgesPerSpeciesOrInTotal) {
    EmptyBox(500, 300, 5);
    Sim.SpeciesOneCount = 2;
    // Spans x from 100 to 200 and y from 50 to 130, edges included. Molecule 0 is the only species
    // one molecule inside, and molecules 2 and 3 are the species two ones.
    Sim.SampleBox = {100, 50, 100, 80};
    Sim.SampleBoxDefined = 1;
    Sim.Time = 40000;   // above the 16-bit range
    Place(0, 100, 50);  // on the upper-left corner: counted
    Place(1, 150, 200); // below the box
    Place(2, 200, 130); // on the lower-right corner: counted
    Place(3, 150, 90);
    Place(4, 99.999, 90); // just outside the left edge

    Export e = SampleCountExport();
    // The export stores its counts in Sim as well as in the text, and these two lines check that
    // side effect.
    EXPECT_EQ(Sim.SampleCountOne, 1);
    EXPECT_EQ(Sim.SampleCountTwo, 2);
    EXPECT_EQ(e.text, "1 type 1 molecules and\r\n2 type 2 molecules in sample box\r\n"
                      "Time 40000 ticks\r\n");
    EXPECT_EQ(SylkText(e.table),
              std::string(Header) + "C;X1;Y1;K\"Sample box count.\"\r\n"
                                    "C;X1;Y2;K\"Time:\"\r\nC;X2;Y2;K40000\r\nC;X3;Y2;K\"ticks\"\r\n"
                                    "C;X1;Y3;K1\r\nC;X2;Y3;K\"type 1 molecules\"\r\n"
                                    "C;X1;Y4;K2\r\nC;X2;Y4;K\"type 2 molecules\"\r\n"
                                    "E\r\n");
    EXPECT_EQ(CsvText(e.table), "Time (ticks),Count,Molecules\r\n"
                                "40000,1,type 1 molecules\r\n40000,2,type 2 molecules\r\n");

    Sim.TwoSpecies = 0;
    e = SampleCountExport();
    EXPECT_EQ(Sim.SampleCountOne, 1) << "counted by index whatever Two Species is";
    EXPECT_EQ(Sim.SampleCountTwo, 2);
    // With one species the two counts are added, 1 + 2 = 3, and the text has a single count line.
    EXPECT_EQ(e.text, "3 molecules in sample box\r\nTime 40000 ticks\r\n");
    EXPECT_EQ(SylkText(e.table),
              std::string(Header) + "C;X1;Y1;K\"Sample box count.\"\r\n"
                                    "C;X1;Y2;K\"Time:\"\r\nC;X2;Y2;K40000\r\nC;X3;Y2;K\"ticks\"\r\n"
                                    "C;X1;Y3;K3\r\nC;X2;Y3;K\"molecules in sample box\"\r\n"
                                    "E\r\n");
}

TEST_F(Exports, ExitTimesFollowTheOrderInWhichMoleculesLeft) {
    EmptyBox(500, 300, 10);
    Export e = ExitTimesExport();
    // The plain text of this export ends its lines with a lone carriage return, unlike its SYLK
    // and CSV, which use \r\n. A comparison that evens out line ends would miss this.
    EXPECT_EQ(e.text, "No molecules lost yet\r");
    EXPECT_EQ(SylkText(e.table),
              std::string(Header) + "C;X1;Y1;K\"No molecules lost yet\"\r\nE\r\n");
    // The column name is there even without exit times, so the CSV has its header row, unlike the
    // undefined sample box, which gives an empty text.
    EXPECT_EQ(CsvText(e.table), "Exit time (ticks)\r\n");

    // The first to leave sits in the highest slot.
    Sim.MoleculeCount = 7;
    // With 7 of 10 molecules left, slots 9, 8 and 7 are read in that order. Slot 6 is still alive,
    // so its 55 must not show up as a time.
    Mol.X[9] = 100;
    Mol.X[8] = 250.75; // truncated
    Mol.X[7] = 900;
    Mol.X[6] = 55; // a live molecule's position
    e = ExitTimesExport();
    EXPECT_EQ(e.text, "Times (ticks) at which molecules lost from tube\r100\r250\r900\r");
    EXPECT_EQ(SylkText(e.table),
              std::string(Header) +
                  "C;X1;Y1;K\"Times (ticks) at which molecules lost from tube\"\r\n"
                  "C;X1;Y2;K100\r\nC;X1;Y3;K250\r\nC;X1;Y4;K900\r\nE\r\n");
    EXPECT_EQ(CsvText(e.table), "Exit time (ticks)\r\n100\r\n250\r\n900\r\n");
    // Three exit times give 8 * 3 + 100 = 124 for the plain text and 160 for the SYLK.
    EXPECT_EQ(ExportEstimate(e, 1), 8u * 3 + 100);
    EXPECT_EQ(ExportEstimate(e, 4), 20u * 3 + 100);
    EXPECT_FALSE(e.limited) << "the exit times take a block of any size";
}

TEST_F(Exports, OnlyExportFormatOneIsPlainText) {
    EmptyBox(500, 300, 1);
    const Export e = MfpDataExport();
    const std::string sylk = SylkText(e.table);
    // Format 1 alone selects the plain text. Any other number tried here, zero and negative ones
    // included, gives SYLK, so an unknown format still exports something.
    for (const int format : {1, 4, 0, 2, 3, 5, 7, -1, 32767}) {
        EXPECT_EQ(IsPlainTextFormat(format), format == 1) << format;
        EXPECT_EQ(ExportBytes(e, format), format == 1 ? e.text : sylk) << format;
    }
}

TEST_F(Exports, FullDumpListsTheMoleculesInTheBoxMeasuredUpwards) {
    EmptyBox(400, 300, 4);
    Sim.SpeciesOneCount = 2;
    Sim.Time = 1234;
    const Export none = FullDumpExport();
    EXPECT_EQ(none.text, "Sample region undefined");
    EXPECT_EQ(SylkText(none.table),
              std::string(Header) + "C;X1;Y1;K\"Sample region undefined\"\r\nE\r\n");

    // Spans x from 10 to 110 and y from 20 to 220. Its corners are printed as stored, measured
    // downwards, while the Height column is 300 - y.
    Sim.SampleBox = {10, 20, 100, 200};
    Sim.SampleBoxDefined = 1;
    Place(0, 10, 20, 3, 4);      // on the corner, moving down
    Place(1, 200, 100, 1, 1);    // outside
    Place(2, 50.5, 220, -1, -2); // on the bottom edge, moving up
    Place(3, 60, 100);           // at rest
    const Export e = FullDumpExport();
    const char* heading =
        "Sample box full dump\tTime:\t1234\tticks\tUpper left:\t10\t20\tLower right:\t110\t220\r\n"
        "Index\tSpecies\tX\tHeight\tVx\tVy\tSpeed\r\n";
    // The index is the molecule's own, so it jumps from 0 to 2 where molecule 1 is outside. Vy is
    // printed with its sign turned, and for the molecule at rest it must read 0.0000, not -0.0000.
    EXPECT_EQ(e.text, std::string(heading) + "0\t1\t10.0000\t280.0000\t3.0000\t-4.0000\t5.0000\r\n"
                                             "2\t2\t50.5000\t80.0000\t-1.0000\t2.0000\t2.2361\r\n"
                                             "3\t2\t60.0000\t200.0000\t0.0000\t0.0000\t0.0000\r\n");
    // Cuts the SYLK before row 3, so only the two heading rows are compared here; a record is
    // looked up separately below.
    const std::string sylk = SylkText(e.table);
    EXPECT_EQ(sylk.substr(0, sylk.find("C;X1;Y3;")),
              std::string(Header) +
                  "C;X1;Y1;K\"Sample box full dump\"\r\nC;X2;Y1;K\"Time:\"\r\nC;X3;Y1;K1234\r\n"
                  "C;X4;Y1;K\"ticks\"\r\nC;X5;Y1;K\"Upper left:\"\r\nC;X6;Y1;K10\r\n"
                  "C;X7;Y1;K20\r\nC;X8;Y1;K\"Lower right:\"\r\nC;X9;Y1;K110\r\nC;X10;Y1;K220\r\n"
                  "C;X1;Y2;K\"Index\"\r\nC;X2;Y2;K\"Species\"\r\nC;X3;Y2;K\"X\"\r\n"
                  "C;X4;Y2;K\"Height\"\r\nC;X5;Y2;K\"Vx\"\r\nC;X6;Y2;K\"Vy\"\r\n"
                  "C;X7;Y2;K\"Speed\"\r\n");
    // Molecule 3 is the third record and follows two heading rows, hence row 5. Its numbers carry
    // no padding, unlike those of the fixed-width exports.
    EXPECT_NE(sylk.find("C;X1;Y5;K3\r\nC;X2;Y5;K2\r\nC;X3;Y5;K60.0000\r\n"), std::string::npos);
    // The time is repeated in front of each record, while the box corners from the heading are
    // left out.
    EXPECT_EQ(CsvText(e.table), "Time (ticks),Index,Species,X,Height,Vx,Vy,Speed\r\n"
                                "1234,0,1,10.0000,280.0000,3.0000,-4.0000,5.0000\r\n"
                                "1234,2,2,50.5000,80.0000,-1.0000,2.0000,2.2361\r\n"
                                "1234,3,2,60.0000,200.0000,0.0000,0.0000,0.0000\r\n");

    Sim.TwoSpecies = 0;
    // Row 2, column 1 is the Species cell of molecule 3, which read 2 while there were two
    // species.
    EXPECT_EQ(FullDumpExport().table.rows[2][1].text, "1") << "one species: all are species one";
}

} // namespace
} // namespace velmox::test
