// The runner's export files against the state the run left and against its own report:
// each kind holds what it measures, in each of the three forms.
#include "cli_fixture.h"

#include "core/species.h"
#include "files/export_forms.h"
#include "files/viewer_exports.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace velmox::test {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a text whose lines end with the terminator given.
std::vector<std::string> Lines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t stop = text.find(end, start);
        if (stop == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, stop - start));
        start = stop + end.size();
    }
    return lines;
}

class ExportFiles : public CliTest {
  protected:
    std::string Path(const std::string& name) const {
        return testing::TempDir() + "velmox_cli_" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
    }
    void TearDown() override {
        for (const std::string& file : written)
            std::remove(file.c_str());
        CliTest::TearDown();
    }
    // "--export kind=<a file of the test's own>", remembered for removal.
    std::vector<std::string> Export(const std::string& kind) {
        written.push_back(Path(kind));
        return {"--export", kind + "=" + written.back()};
    }
    std::vector<std::string> written;
};

bool InBox(int i) {
    const SampleBoxRect& b = Sim.SampleBox;
    return b.Left <= Mol.X[i] && Mol.X[i] <= b.Left + b.Width && b.Top <= Mol.Y[i] &&
           Mol.Y[i] <= b.Top + b.Height;
}

TEST_F(ExportFiles, EachKindHoldsWhatTheRunLeft) {
    std::vector<std::string> args = {
        "--tube",       "--one-species", "--molecules", "120",  "--mfp",  "--tag", "0",
        "--sample-box", "20,30,200,150", "--ticks",     "2500", "--seed", "11"};
    for (const char* kind : {"mfp", "history", "samplebox", "full-dump", "exit-times"}) {
        const std::vector<std::string> more = Export(kind);
        args.insert(args.end(), more.begin(), more.end());
    }
    const CliResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const Json report = result.Final();
    EXPECT_EQ(report["setup"]["sample_box"],
              Json({{"left", 20}, {"top", 30}, {"width", 200}, {"height", 150}}));

    // Exit times: the report's list, earliest first, lines ended by CR alone.
    const std::vector<int> exits = report["exit_times"].get<std::vector<int>>();
    ASSERT_GT(exits.size(), 3u) << "the set-up must lose molecules";
    std::string expected = "Times (ticks) at which molecules lost from tube\r";
    for (const int tick : exits)
        expected += std::to_string(tick) + "\r";
    EXPECT_EQ(FileText(Path("exit-times")), expected);

    // Mean free paths: one row per live molecule, in index order.
    const std::vector<std::string> mfp = Lines(FileText(Path("mfp")), "\r\n");
    ASSERT_EQ(mfp.size(), static_cast<std::size_t>(Sim.MoleculeCount) + 2);
    EXPECT_EQ(mfp[0], "Mean Free Path Data: Time 2500 ticks");
    EXPECT_EQ(mfp[1], "Distance\tCollisions");
    long collisions = 0;
    for (int i = 0; i < Sim.MoleculeCount; ++i) {
        const std::string& row = mfp[static_cast<std::size_t>(i) + 2];
        ASSERT_EQ(row.size(), 17u) << row;
        EXPECT_NEAR(std::stod(row.substr(0, 10)), Mol.MfpDistance[i], 5e-5) << i;
        EXPECT_EQ(std::stoi(row.substr(11)), Mol.MfpCollisions[i]) << i;
        collisions += Mol.MfpCollisions[i];
    }
    EXPECT_GT(collisions, 0);

    // The tagged history: the report's free paths.
    const std::vector<double> paths = report["tagged"]["free_paths"].get<std::vector<double>>();
    ASSERT_FALSE(paths.empty());
    const std::vector<std::string> history = Lines(FileText(Path("history")), "\r\n");
    ASSERT_EQ(history.size(), paths.size() + 3);
    EXPECT_EQ(history[1], "Time 2500 ticks");
    EXPECT_EQ(history[2], std::to_string(paths.size()) + " Collisions so far");
    for (std::size_t k = 0; k < paths.size(); ++k)
        EXPECT_NEAR(std::stod(history[k + 3]), paths[k], 5e-5) << k;

    // The sample box: its count, and its molecules in the full dump, measured upwards.
    std::vector<int> inside;
    for (int i = 0; i < Sim.MoleculeCount; ++i)
        if (InBox(i)) inside.push_back(i);
    ASSERT_FALSE(inside.empty());
    EXPECT_EQ(FileText(Path("samplebox")),
              std::to_string(inside.size()) + " molecules in sample box\r\nTime 2500 ticks\r\n");
    const std::vector<std::string> dump = Lines(FileText(Path("full-dump")), "\r\n");
    ASSERT_EQ(dump.size(), inside.size() + 2);
    EXPECT_EQ(dump[0], "Sample box full dump\tTime:\t2500\tticks\tUpper left:\t20\t30\t"
                       "Lower right:\t220\t180");
    for (std::size_t k = 0; k < inside.size(); ++k) {
        const int i = inside[k];
        std::istringstream fields(dump[k + 2]);
        int index = 0, species = 0;
        double x = 0, height = 0, vx = 0, vy = 0, speed = 0;
        fields >> index >> species >> x >> height >> vx >> vy >> speed;
        EXPECT_EQ(index, i);
        EXPECT_EQ(species, 1);
        EXPECT_NEAR(x, Mol.X[i], 5e-5);
        EXPECT_NEAR(height, Sim.ClientHeight - Mol.Y[i], 5e-5);
        EXPECT_NEAR(vx, Mol.Vx[i], 5e-5);
        EXPECT_NEAR(vy, -Mol.Vy[i], 5e-5);
        EXPECT_NEAR(speed, std::hypot(Mol.Vx[i], Mol.Vy[i]), 5e-5);
    }
}

TEST_F(ExportFiles, TheFormIsChosenForEveryFile) {
    for (const std::string form : {"text", "sylk", "csv"}) {
        SCOPED_TRACE(form);
        std::vector<std::string> args = {
            "--tube",  "--one-species", "--molecules", "5", "--sample-box",    "0,0,100,100",
            "--ticks", "20000",         "--seed",      "3", "--export-format", form};
        for (const char* kind : {"exit-times", "samplebox"}) {
            const std::vector<std::string> more = Export(kind);
            args.insert(args.end(), more.begin(), more.end());
        }
        const CliResult result = Run(args);
        ASSERT_EQ(result.status, 0) << result.err;
        const Json report = result.Final();
        ASSERT_EQ(report["status"], "no_molecules_left");
        const std::vector<int> ticks = report["exit_times"].get<std::vector<int>>();
        ASSERT_EQ(ticks.size(), 5u);
        const std::string time = std::to_string(report["time"].get<int>());

        std::string exits, count;
        if (form == "text") {
            exits = "Times (ticks) at which molecules lost from tube\r";
            for (const int t : ticks)
                exits += std::to_string(t) + "\r";
            count = "0 molecules in sample box\r\nTime " + time + " ticks\r\n";
        } else if (form == "sylk") {
            exits = "ID;PVELMOX\r\nF;DG3G10\r\n"
                    "C;X1;Y1;K\"Times (ticks) at which molecules lost from tube\"\r\n";
            for (std::size_t k = 0; k < ticks.size(); ++k)
                exits +=
                    "C;X1;Y" + std::to_string(k + 2) + ";K" + std::to_string(ticks[k]) + "\r\n";
            exits += "E\r\n";
            count = "ID;PVELMOX\r\nF;DG3G10\r\nC;X1;Y1;K\"Sample box count.\"\r\n"
                    "C;X1;Y2;K\"Time:\"\r\nC;X2;Y2;K" +
                    time + "\r\nC;X3;Y2;K\"ticks\"\r\n" +
                    "C;X1;Y3;K0\r\nC;X2;Y3;K\"molecules in sample box\"\r\nE\r\n";
        } else {
            exits = "Exit time (ticks)\r\n";
            for (const int t : ticks)
                exits += std::to_string(t) + "\r\n";
            count = "Time (ticks),Count,Molecules\r\n" + time + ",0,molecules in sample box\r\n";
        }
        EXPECT_EQ(FileText(Path("exit-times")), exits) << "written when every molecule has left";
        EXPECT_EQ(FileText(Path("samplebox")), count);
    }
}

TEST_F(ExportFiles, TheViewersExportsAreOfTheFirstHistogramAndTheTraces) {
    std::vector<std::string> args = {
        "--ticks", "9", "--seed",  "5",      "--histogram",    "x:two", "--histogram",     "speed",
        "--trace", "8", "--trace", "2:both", "--sample-every", "2",     "--export-format", "csv"};
    for (const char* kind : {"histogram", "traces"}) {
        const std::vector<std::string> more = Export(kind);
        args.insert(args.end(), more.begin(), more.end());
    }
    const CliResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;

    // The state the run left is the one exported.
    const std::string histogram = FileText(Path("histogram"));
    EXPECT_EQ(histogram,
              CsvText(DistributionExport({DistributionKind::PositionX, SpeciesCodeTwo}).table));
    EXPECT_EQ(histogram.rfind("Time (ticks),Species,Sample box,Mean K-Energy,Column,Count\r\n"
                              "9,Two,No,",
                              0),
              0u)
        << histogram;
    const std::vector<std::string> rows = Lines(FileText(Path("traces")), "\r\n");
    ASSERT_EQ(rows.size(), 5u); // the heading and the samples after ticks 2, 4, 6 and 8
    EXPECT_EQ(rows[0], "Tick,Black: Molecule count (One),Red: Mean Speed (Both)");
    EXPECT_EQ(rows[1].rfind("2,25,", 0), 0u) << rows[1];
    EXPECT_EQ(rows[4].rfind("8,25,", 0), 0u) << rows[4];
    EXPECT_EQ(FileText(Path("traces")), CsvText(TracesExport().table));
}

} // namespace
} // namespace velmox::test
