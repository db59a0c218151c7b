// The viewers' exports built from small known states: the histogram's heading, its bins
// with their lower edges and the values the viewer marks, and the traces side by side
// with the tick of each sample.
#include "files/export_forms.h"
#include "files/viewer_exports.h"
#include "measure/traces.h"

#include "support/core_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace velmox::test {
namespace {

using ViewerExports = CoreTest;

// The text of one cell of the table's records.
std::string Cell(const ExportTable& t, std::size_t row, std::size_t column) {
    return t.rows.at(row).at(column).text;
}

// The first cell of every heading row: the labels of the heading.
std::vector<std::string> Labels(const ExportTable& t) {
    std::vector<std::string> labels;
    for (const ExportRow& row : t.heading)
        labels.push_back(row.empty() ? "" : row.front().text);
    return labels;
}

TEST_F(ViewerExports, PositionHistogramsListEveryColumnOrRowWithItsCount) {
    EmptyBox(400, 300, 5);
    Sim.SpeciesOneCount = 3;
    Sim.GridX = 4;
    Sim.GridY = 3;
    Sim.Time = 1234;
    Place(0, 10, 20, 3, 4); // the only moving molecule: kinetic energy 12.5
    Place(1, 120, 150);
    Place(2, 150, 290);
    Place(3, 390, 160);
    Place(4, 399.5, 10);

    const Export x = DistributionExport({DistributionKind::PositionX, SpeciesCodeBoth});
    EXPECT_EQ(x.text, "Distribution:\tX position\r\n"
                      "Species:\tBoth\r\n"
                      "Sample box:\tNo\r\n"
                      "Time:\t1234\tticks\r\n"
                      "Mean K-Energy:\t2.5000\r\n"
                      "Column\tCount\r\n"
                      "0\t1\r\n1\t2\r\n2\t0\r\n3\t2\r\n");
    EXPECT_EQ(SylkText(x.table), "ID;PVELMOX\r\nF;DG3G10\r\n"
                                 "C;X1;Y1;K\"Distribution:\"\r\nC;X2;Y1;K\"X position\"\r\n"
                                 "C;X1;Y2;K\"Species:\"\r\nC;X2;Y2;K\"Both\"\r\n"
                                 "C;X1;Y3;K\"Sample box:\"\r\nC;X2;Y3;K\"No\"\r\n"
                                 "C;X1;Y4;K\"Time:\"\r\nC;X2;Y4;K1234\r\nC;X3;Y4;K\"ticks\"\r\n"
                                 "C;X1;Y5;K\"Mean K-Energy:\"\r\nC;X2;Y5;K2.5000\r\n"
                                 "C;X1;Y6;K\"Column\"\r\nC;X2;Y6;K\"Count\"\r\n"
                                 "C;X1;Y7;K0\r\nC;X2;Y7;K1\r\nC;X1;Y8;K1\r\nC;X2;Y8;K2\r\n"
                                 "C;X1;Y9;K2\r\nC;X2;Y9;K0\r\nC;X1;Y10;K3\r\nC;X2;Y10;K2\r\n"
                                 "E\r\n");
    EXPECT_EQ(CsvText(x.table), "Time (ticks),Species,Sample box,Mean K-Energy,Column,Count\r\n"
                                "1234,Both,No,2.5000,0,1\r\n1234,Both,No,2.5000,1,2\r\n"
                                "1234,Both,No,2.5000,2,0\r\n1234,Both,No,2.5000,3,2\r\n");

    // Heights: row 0 is the bottom layer. Species one is molecules 0 to 2.
    const Export y = DistributionExport({DistributionKind::PositionY, SpeciesCodeOne});
    EXPECT_EQ(y.text, "Distribution:\tHeight\r\n"
                      "Species:\tOne\r\n"
                      "Sample box:\tNo\r\n"
                      "Time:\t1234\tticks\r\n"
                      "Mean K-Energy:\t4.1667\r\n"
                      "Row from the floor\tCount\r\n"
                      "0\t1\r\n1\t1\r\n2\t1\r\n");

    // The grid map: one row per cell, the top row of cells first, row 0 at the top.
    Sim.GridX = 2;
    Sim.GridY = 2;
    const Export grid = DistributionExport({DistributionKind::Grid, SpeciesCodeBoth});
    EXPECT_EQ(grid.text, "Distribution:\tPosition grid\r\n"
                         "Species:\tBoth\r\n"
                         "Sample box:\tNo\r\n"
                         "Time:\t1234\tticks\r\n"
                         "Mean K-Energy:\t2.5000\r\n"
                         "Column\tRow from the top\tCount\r\n"
                         "0\t0\t1\r\n1\t0\t1\r\n0\t1\t2\r\n1\t1\t1\r\n");
}

// Four molecules, two of each species, species two four times as heavy: speeds 10, 5,
// 2.5 and 1; kinetic energies 50, 12.5, 12.5 and 2.
class ValueHistograms : public ViewerExports {
  protected:
    void SetUp() override {
        ViewerExports::SetUp();
        EmptyBox(400, 300, 4);
        Sim.SpeciesOneCount = 2;
        Sim.TwoSpecies = 1;
        Sim.SpeciesTwoMass = 4;
        Sim.Time = 77;
        Place(0, 100, 100, 6, 8);
        Place(1, 200, 100, 3, -4);
        Place(2, 100, 200, -2.5, 0);
        Place(3, 200, 200, 0, 1);
    }
};

TEST_F(ValueHistograms, EachBinStartsAtItsLowerEdgeOfTheCountingWidth) {
    // The scales are 10, 6 (x), 8 (y) and 50; the histograms count in widths of
    // scale / 49.99, or scale / 24.99 either side of zero for a velocity component.
    const struct {
        DistributionKind kind;
        const char* width;
        std::vector<std::pair<std::string, int>> bins; // lower edge, count; the others 0
    } cases[] = {
        {DistributionKind::Speed,
         "0.2000",
         {{"0.8002", 1}, {"2.4005", 1}, {"4.8010", 1}, {"9.8020", 1}}},
        {DistributionKind::VelocityX,
         "0.2401",
         {{"-2.6411", 1}, {"0.0000", 1}, {"2.8812", 1}, {"5.7623", 1}}},
        {DistributionKind::VelocityY,
         "0.3201",
         {{"-4.1617", 1}, {"0.0000", 1}, {"0.9604", 1}, {"7.6831", 1}}},
        {DistributionKind::Energy, "1.0002", {{"1.0002", 1}, {"12.0024", 2}, {"49.0098", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const Export e = DistributionExport({c.kind, SpeciesCodeBoth});
        const ExportTable& t = e.table;
        ASSERT_EQ(t.rows.size(), 50u);
        ASSERT_EQ(t.heading.at(4).size(), 2u);
        EXPECT_EQ(t.heading[4][0].text, "Bin width:");
        EXPECT_EQ(t.heading[4][1].text, c.width);
        std::vector<std::pair<std::string, int>> filled;
        for (std::size_t i = 0; i < t.rows.size(); ++i)
            if (Cell(t, i, 1) != "0") filled.emplace_back(Cell(t, i, 0), std::stoi(Cell(t, i, 1)));
        EXPECT_EQ(filled, c.bins);
    }
    // The velocity axis has zero at the start of bin 24.
    EXPECT_EQ(Cell(DistributionExport({DistributionKind::VelocityX, SpeciesCodeBoth}).table, 24, 0),
              "0.0000");
}

TEST_F(ValueHistograms, TheHeadingGivesTheValuesTheViewerMarks) {
    const Export speed = DistributionExport({DistributionKind::Speed, SpeciesCodeBoth});
    EXPECT_EQ(speed.text.substr(0, speed.text.find("0.0000\t")),
              "Distribution:\tSpeed\r\n"
              "Species:\tBoth\r\n"
              "Sample box:\tNo\r\n"
              "Time:\t77\tticks\r\n"
              "Bin width:\t0.2000\r\n"
              "Mean K-Energy:\t19.2500\r\n"
              "RMS speed:\t5.7500\r\n"
              "RMS speed of species one:\t7.9057\r\n"
              "RMS speed of species two:\t1.9039\r\n"
              "Speed lower edge\tCount\r\n");
    const Export energy = DistributionExport({DistributionKind::Energy, SpeciesCodeBoth});
    EXPECT_EQ(energy.table.heading.at(6).at(1).text, "31.2500");
    EXPECT_EQ(energy.table.heading.at(7).at(1).text, "7.2500");

    const std::vector<std::string> start = {"Distribution:", "Species:", "Sample box:", "Time:"};
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> labels = start;
        labels.insert(labels.end(), more.begin(), more.end());
        return labels;
    };
    const struct {
        DistributionKind kind;
        int species;
        Flag twoSpecies;
        std::vector<std::string> labels;
    } cases[] = {
        {DistributionKind::Speed, SpeciesCodeOne, 1,
         with({"Bin width:", "Mean K-Energy:", "RMS speed:", "Speed lower edge"})},
        {DistributionKind::Speed, SpeciesCodeBoth, 0,
         with({"Bin width:", "Mean K-Energy:", "RMS speed:", "Speed lower edge"})},
        {DistributionKind::Energy, SpeciesCodeBoth, 1,
         with({"Bin width:", "Mean K-Energy:", "Mean K-Energy of species one:",
               "Mean K-Energy of species two:", "Kinetic energy lower edge"})},
        {DistributionKind::Energy, SpeciesCodeTwo, 1,
         with({"Bin width:", "Mean K-Energy:", "Kinetic energy lower edge"})},
        {DistributionKind::VelocityY, SpeciesCodeBoth, 1,
         with({"Bin width:", "Mean K-Energy:", "Y velocity lower edge"})},
        {DistributionKind::PositionX, SpeciesCodeBoth, 1, with({"Mean K-Energy:", "Column"})},
    };
    for (const auto& c : cases) {
        Sim.TwoSpecies = c.twoSpecies;
        const Export e = DistributionExport({c.kind, c.species});
        EXPECT_EQ(Labels(e.table), c.labels)
            << static_cast<int>(c.kind) << " species " << c.species << " two " << c.twoSpecies;
    }
    Sim.TwoSpecies = 0;
    EXPECT_EQ(
        DistributionExport({DistributionKind::Speed, SpeciesCodeBoth}).table.heading[1][1].text,
        "All")
        << "every molecule of a one-species gas";
}

TEST_F(ValueHistograms, TheSampleBoxNarrowsTheValueHistogramsButOnlyTheMeanOfPositions) {
    Sim.SampleBox = {150, 50, 100, 100}; // holds molecule 1 only, speed 5
    Sim.SampleBoxDefined = 1;
    const Export speed = DistributionExport({DistributionKind::Speed, SpeciesCodeBoth, 0, 1});
    EXPECT_EQ(speed.table.heading[2][1].text, "Yes");
    int counted = 0;
    for (std::size_t i = 0; i < speed.table.rows.size(); ++i)
        counted += std::stoi(Cell(speed.table, i, 1));
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(Cell(speed.table, 49, 1), "1") << "molecule 1 sets the scale: its speed is the top";
    EXPECT_EQ(speed.table.heading[6][1].text, "5.0000") << "its rms speed";

    Sim.GridX = 2;
    const Export x = DistributionExport({DistributionKind::PositionX, SpeciesCodeBoth, 0, 1});
    EXPECT_EQ(x.table.heading[2][1].text, "For the mean only");
    EXPECT_EQ(Cell(x.table, 0, 1), "2");
    EXPECT_EQ(Cell(x.table, 1, 1), "2");
    EXPECT_EQ(x.table.heading[4][1].text, "12.5000") << "molecule 1's kinetic energy";
}

TEST_F(ValueHistograms, AHeldScaleIsKeptAndAFasterMoleculeFallsInTheLastBin) {
    Sim.SpeedScale = 4;
    Sim.SpeedScaleUnset = 0;
    const Export held = DistributionExport({DistributionKind::Speed, SpeciesCodeBoth, 1, 0});
    EXPECT_EQ(held.table.heading[4][1].text, "0.0800");
    EXPECT_EQ(Cell(held.table, 49, 1), "2") << "speeds 10 and 5 above the held 4";
    const Export found = DistributionExport({DistributionKind::Speed, SpeciesCodeBoth, 0, 0});
    EXPECT_EQ(found.table.heading[4][1].text, "0.2000");
    EXPECT_EQ(Sim.SpeedScale, 10.0);
}

TEST_F(ViewerExports, TheViewersSettingsChooseTheHistogram) {
    const struct {
        int type, axis;
        DistributionKind kind;
    } cases[] = {
        {5, 3, DistributionKind::Speed},     {6, 2, DistributionKind::VelocityX},
        {6, 3, DistributionKind::VelocityY}, {6, 4, DistributionKind::VelocityY},
        {7, 4, DistributionKind::Energy},    {8, 2, DistributionKind::PositionX},
        {8, 3, DistributionKind::PositionY}, {8, 4, DistributionKind::Grid},
    };
    Sim.DistSpecies = SpeciesCodeTwo;
    Sim.DistHoldX = 1;
    Sim.DistSampleBox = 1;
    for (const auto& c : cases) {
        Sim.DistType = static_cast<std::int16_t>(c.type);
        Sim.DistAxis = static_cast<std::int16_t>(c.axis);
        const DistributionRequest r = ShownDistribution();
        EXPECT_EQ(r.kind, c.kind) << c.type << " " << c.axis;
        EXPECT_EQ(r.species, SpeciesCodeTwo);
        EXPECT_EQ(r.hold, 1);
        EXPECT_EQ(r.sampleBox, 1);
    }
}

// Samples of every trace with a quantity at the time given.
void SampleAt(std::int32_t time) {
    Sim.Time = time;
    SampleTraces();
}

TEST_F(ViewerExports, WithoutTracesTheExportSaysSoAndHasNothingToSave) {
    Sim.Time = 5;
    InitTraces();
    Sim.TraceQuantity[1] = 7; // a quantity, but no sample yet
    const Export e = TracesExport();
    EXPECT_EQ(e.text, "Functions of time\r\nTime:\t5\tticks\r\nNo traces recorded\r\n");
    EXPECT_EQ(SylkText(e.table), "ID;PVELMOX\r\nF;DG3G10\r\nC;X1;Y1;K\"Functions of time\"\r\n"
                                 "C;X1;Y2;K\"Time:\"\r\nC;X2;Y2;K5\r\nC;X3;Y2;K\"ticks\"\r\n"
                                 "C;X1;Y3;K\"No traces recorded\"\r\nE\r\n");
    EXPECT_FALSE(e.table.HasRecords());
}

TEST_F(ViewerExports, TracesLineUpBySampleAndALaterTraceStartsLower) {
    EmptyBox(400, 300, 1);
    InitTraces();
    Sim.TaggedMolecule = 0;
    Place(0, 50, 100.125);
    Sim.TraceQuantity[0] = 7;  // Wall position
    Sim.TraceQuantity[3] = 14; // Tagged Y Pos: 300 - 100.125
    Sim.TraceQuantity[5] = 2;  // sampled, then emptied: no column
    Sim.WallX = 200;
    SampleAt(10);
    Sim.WallX = 210;
    SampleAt(20);
    Sim.TraceQuantity[2] = 23; // Recirculation count, from the third sample on
    ClearTrace(2);
    Sim.RecirculatedCount = 4;
    Sim.WallX = 220;
    SampleAt(30);
    ClearTrace(5);
    Sim.Time = 31;

    const Export e = TracesExport();
    EXPECT_EQ(e.text,
              "Functions of time\r\nTime:\t31\tticks\r\n"
              "Tick\tBlack: Wall position\tGreen: Recirculation count\tBlue: Tagged Y Pos\r\n"
              "10\t200\t\t199.875\r\n"
              "20\t210\t\t199.875\r\n"
              "30\t220\t4\t199.875\r\n");
    EXPECT_EQ(SylkText(e.table),
              "ID;PVELMOX\r\nF;DG3G10\r\nC;X1;Y1;K\"Functions of time\"\r\n"
              "C;X1;Y2;K\"Time:\"\r\nC;X2;Y2;K31\r\nC;X3;Y2;K\"ticks\"\r\n"
              "C;X1;Y3;K\"Tick\"\r\nC;X2;Y3;K\"Black: Wall position\"\r\n"
              "C;X3;Y3;K\"Green: Recirculation count\"\r\nC;X4;Y3;K\"Blue: Tagged Y Pos\"\r\n"
              "C;X1;Y4;K10\r\nC;X2;Y4;K200\r\nC;X4;Y4;K199.875\r\n"
              "C;X1;Y5;K20\r\nC;X2;Y5;K210\r\nC;X4;Y5;K199.875\r\n"
              "C;X1;Y6;K30\r\nC;X2;Y6;K220\r\nC;X3;Y6;K4\r\nC;X4;Y6;K199.875\r\n"
              "E\r\n");
    EXPECT_EQ(CsvText(e.table),
              "Tick,Black: Wall position,Green: Recirculation count,Blue: Tagged Y Pos\r\n"
              "10,200,,199.875\r\n20,210,,199.875\r\n30,220,4,199.875\r\n");
}

TEST_F(ViewerExports, SampleTimesAreKeptForTheLast200Samples) {
    InitTraces();
    SampleAt(1);
    EXPECT_FALSE(TraceSampleTime(199)) << "no trace has a quantity: no sample taken";
    Sim.TraceQuantity[4] = 21;
    for (int k = 1; k <= 250; ++k)
        SampleAt(3 * k);
    EXPECT_EQ(TraceSampleTime(199), 750);
    EXPECT_EQ(TraceSampleTime(0), 3 * 51);
    const Export e = TracesExport();
    ASSERT_EQ(e.table.rows.size(), 200u);
    EXPECT_EQ(Cell(e.table, 0, 0), "153");
    EXPECT_EQ(Cell(e.table, 199, 0), "750");

    // Times not known (a file was read, say) leave the tick cells empty.
    Sim.TraceSampleTimesKnown = 2;
    const Export unknown = TracesExport();
    EXPECT_EQ(Cell(unknown.table, 197, 0), "");
    EXPECT_EQ(Cell(unknown.table, 198, 0), "747");
    EXPECT_EQ(Cell(unknown.table, 197, 1), "0") << "the points themselves stay";
}

TEST_F(ViewerExports, TraceHeadingsNameTheSelectionWhereTheQuantityUsesIt) {
    const struct {
        int quantity, species;
        Flag box;
        const char* heading;
    } cases[] = {
        {1, SpeciesCodeOne, 0, "Mean K-Energy (One)"},
        {3, SpeciesCodeTwo, 1, "RMS Speed (Two in sample box)"},
        {8, SpeciesCodeBoth, 1, "Molecule count (Both in sample box)"},
        {4, SpeciesCodeBoth, 1, "Entropy (Both)"}, // the box does not narrow entropies
        {19, SpeciesCodeTwo, 0, "Left grid column count (Two)"},
        {9, SpeciesCodeTwo, 1, "Avg P left wall"},
        {18, SpeciesCodeOne, 0, "Tagged K-Energy"},
    };
    EmptyBox(400, 300, 2);
    Sim.SpeciesOneCount = 1;
    InitTraces();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        Sim.TraceQuantity[k] = static_cast<std::int16_t>(cases[k].quantity);
        Sim.TraceSpecies[k] = static_cast<std::int16_t>(cases[k].species);
        Sim.TraceSampleBox[k] = cases[k].box;
    }
    SampleAt(1);
    const std::vector<std::string> columns = TracesExport().table.columns;
    ASSERT_EQ(columns.size(), std::size(cases) + 1);
    const char* colours[] = {"Black", "Red", "Green", "Blue", "Yellow", "Magenta", "Cyan"};
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(columns[k + 1], std::string(colours[k]) + ": " + cases[k].heading);
}

TEST_F(ViewerExports, APointThatIsNoNumberIsWrittenAsText) {
    InitTraces();
    Sim.TraceQuantity[0] = 21;
    SampleAt(1);
    SampleAt(2);
    Mol.TraceStore[0][198] = std::numeric_limits<double>::infinity();
    Mol.TraceStore[0][199] = std::nan("");
    const std::string sylk = SylkText(TracesExport().table);
    EXPECT_NE(sylk.find("C;X2;Y4;K\"inf\"\r\n"), std::string::npos) << sylk;
    EXPECT_NE(sylk.find("C;X2;Y5;K\"nan\"\r\n"), std::string::npos) << sylk;
}

} // namespace
} // namespace velmox::test
