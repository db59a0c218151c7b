// The viewers' measurements in the runner's reports: histograms, entropies and the
// running mean of the wall pressures, against the operations the viewers use, applied
// to the state the run left.
#include "cli_fixture.h"

#include "measure/entropy.h"
#include "measure/histograms.h"
#include "measure/means.h"
#include "measure/pressure_readings.h"

#include <functional>
#include <vector>

namespace velmox::test {
namespace {

using MeasurementsReport = CliTest;

std::vector<int> Bins(int n) {
    return std::vector<int>(Sim.Histogram, Sim.Histogram + n);
}

TEST_F(MeasurementsReport, HistogramsInTheOrderGivenWithTheirScalesAndMeans) {
    const CliResult result = Run({"--ticks",      "150",
                                  "--seed",       "3",
                                  "--molecules",  "300",
                                  "--mass-two",   "4",
                                  "--sample-box", "100,50,200,150",
                                  "--grid",       "6,4",
                                  "--histogram",  "energy:two:box",
                                  "--histogram",  "speed",
                                  "--histogram",  "vy:one",
                                  "--histogram",  "vx:both:box",
                                  "--histogram",  "x:one",
                                  "--histogram",  "y",
                                  "--histogram",  "grid:two"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Json histograms = result.Final()["histograms"];
    ASSERT_EQ(histograms.size(), 7u);

    struct Case {
        const char* kind;
        const char* species;
        bool box;
        std::function<int()> compute;
        int bins;
        const double* scale;
        int code;
    };
    const Case cases[] = {
        {"energy", "two", true, [] { return EnergyHistogram(10, 0, 1); }, 50, &Sim.EnergyScale, 10},
        {"speed", "both", false, [] { return SpeedHistogram(11, 0, 0); }, 50, &Sim.SpeedScale, 11},
        {"vy", "one", false, [] { return VelocityHistogram(9, 0, 0, 0); }, 50, &Sim.VelocityScale,
         9},
        {"vx", "both", true, [] { return VelocityHistogram(11, 0, 1, 1); }, 50, &Sim.VelocityScale,
         11},
        {"x", "one", false, [] { return PositionXHistogram(9); }, 6, nullptr, 9},
        {"y", "both", false, [] { return PositionYHistogram(11); }, 4, nullptr, 11},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const Json& h = histograms[k];
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(h["kind"], c.kind);
        EXPECT_EQ(h["species"], c.species);
        EXPECT_EQ(h["sample_box"], c.box);
        const int largest = c.compute();
        EXPECT_EQ(h["counts"].get<std::vector<int>>(), Bins(c.bins));
        EXPECT_EQ(h["max_count"], largest);
        if (c.scale != nullptr) {
            EXPECT_EQ(h["scale"].get<double>(), *c.scale);
            EXPECT_EQ(h["bin_width"].get<double>(), Sim.DistBinWidth);
        } else {
            EXPECT_TRUE(h["scale"].is_null());
            EXPECT_TRUE(h["bin_width"].is_null());
        }
        const Means means = ComputeMeans(c.code, c.box ? 1 : 0);
        EXPECT_EQ(h["mean_kinetic_energy"].get<double>(), means.MeanKineticEnergy);
        EXPECT_EQ(h["mean_speed"].get<double>(), means.MeanSpeed);
        EXPECT_EQ(h["rms_speed"].get<double>(), means.RmsSpeed);
    }
    // The box holds fewer molecules than the whole gas.
    int boxed = 0;
    for (const int n : histograms[3]["counts"].get<std::vector<int>>())
        boxed += n;
    EXPECT_GT(boxed, 0);
    EXPECT_LT(boxed, 300);

    const Json& grid = histograms[6];
    EXPECT_EQ(grid["kind"], "grid");
    EXPECT_EQ(grid["max_count"], GridMap(10));
    ASSERT_EQ(grid["counts"].size(), 6u);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid["counts"][c].get<std::vector<int>>(),
                  std::vector<int>(Sim.GridHistogram[c], Sim.GridHistogram[c] + 4))
            << "column " << c;
}

TEST_F(MeasurementsReport, EveryReportCarriesTheEntropiesAndTheRunningMean) {
    const CliResult result = Run({"--ticks", "12", "--seed", "8", "--every", "4", "--running-mean",
                                  "5", "--histogram", "speed"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Json> objects = result.Objects();
    ASSERT_EQ(objects.size(), 3u);
    const int ticks[] = {4, 5, 5};
    for (std::size_t k = 0; k < objects.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(objects[k]["histograms"].size(), 1u);
        EXPECT_EQ(objects[k]["pressure_running_mean"]["ticks"], ticks[k]);
        for (const char* species : {"one", "two", "both"}) {
            EXPECT_TRUE(objects[k]["entropy"][species]["spatial"].is_number());
            EXPECT_TRUE(objects[k]["entropy"][species]["speed"].is_number());
        }
    }
    const Json& last = objects.back();
    for (const auto& [name, code] :
         {std::pair{"one", 9}, std::pair{"two", 10}, std::pair{"both", 11}}) {
        double spatial = 0, speed = 0;
        ComputeEntropy(code, spatial, speed);
        EXPECT_EQ(last["entropy"][name]["spatial"].get<double>(), spatial) << name;
        EXPECT_EQ(last["entropy"][name]["speed"].get<double>(), speed) << name;
    }
    const RunningMeanReading r = RunningMeanPressures();
    const Json& mean = last["pressure_running_mean"];
    EXPECT_EQ(mean["left"].get<double>(), r.pressures.left);
    EXPECT_EQ(mean["right"].get<double>(), Sim.WindowRight[Sim.WindowSlot] / 5 / 300);
    EXPECT_EQ(mean["top"].get<double>(), r.pressures.top);
    EXPECT_EQ(mean["bottom"].get<double>(), r.pressures.bottom);
    EXPECT_EQ(mean["dividing"].get<double>(), 0.0);
    EXPECT_EQ(last["setup"]["running_mean_length"], 5);
}

TEST_F(MeasurementsReport, RunningMeanIsNullBeforeAnyTickAndNoHistogramsByDefault) {
    const CliResult result = Run({"--ticks", "0", "--seed", "1", "--running-mean", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Json report = result.Final();
    for (const char* field : {"left", "right", "top", "bottom", "dividing", "ticks"})
        EXPECT_TRUE(report["pressure_running_mean"][field].is_null()) << field;
    EXPECT_EQ(report["histograms"], Json::array());
    EXPECT_EQ(Sim.RunningMeanLength, 7);
    EXPECT_EQ(Sim.WindowFill, 0);
    EXPECT_TRUE(report["setup"]["sample_box"].is_null());
    EXPECT_EQ(report["setup"]["grid"], (Json{10, 10}));
}

TEST_F(MeasurementsReport, TracesAreSampledFromTheFirstTickEverySampleEveryTicks) {
    const CliResult result = Run({"--ticks", "23", "--seed", "5", "--every", "10", "--trace", "7",
                                  "--trace", "8:two", "--trace", "11", "--sample-every", "4"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Json> objects = result.Objects();
    ASSERT_EQ(objects.size(), 3u);
    const int samples[] = {2, 5, 5}; // after ticks 10, 20 and 23
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const Json& traces = objects[k]["traces"];
        ASSERT_EQ(traces.size(), 3u);
        for (const Json& trace : traces) {
            EXPECT_EQ(trace["start"], TraceLength - samples[k]);
            EXPECT_EQ(trace["points"].size(), static_cast<std::size_t>(samples[k]));
        }
    }
    const Json& last = objects.back()["traces"];
    EXPECT_EQ(last[0]["quantity"], 7);
    EXPECT_EQ(last[0]["name"], "Wall position");
    EXPECT_EQ(last[0]["species"], "one");
    EXPECT_EQ(last[0]["sample_box"], false);
    EXPECT_EQ(last[0]["points"], (Json{250, 250, 250, 250, 250}));
    EXPECT_EQ(last[1]["species"], "two");
    EXPECT_EQ(last[1]["points"][0], 25);
    // The running mean of the left wall, a size: the first sample, after tick 4, is the
    // ring's momentum over those 4 ticks.
    EXPECT_EQ(last[2]["name"], "RMn P left wall");
    for (const Json& p : last[2]["points"])
        EXPECT_GE(p.get<double>(), 0.0);
    EXPECT_EQ(objects.back()["setup"]["sample_every"], 4);
    EXPECT_EQ(Sim.TimeViewerOpen, 1);
}

TEST_F(MeasurementsReport, WithoutTracesNothingIsSampled) {
    const CliResult result = Run({"--ticks", "5", "--seed", "5"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.Final()["traces"], Json::array());
    EXPECT_EQ(Sim.TimeViewerOpen, 0);
}

TEST_F(MeasurementsReport, TheTubeSwitchesTheCurrentTracesSpeciesToOne) {
    // The first tick switches Two Species off; the open viewer then gets the species
    // command of its current trace, trace 0, which takes One and starts afresh.
    const CliResult result =
        Run({"--ticks", "3", "--seed", "5", "--tube", "--trace", "1:both", "--trace", "1:both"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Json traces = result.Final()["traces"];
    EXPECT_EQ(traces[0]["species"], "one");
    EXPECT_EQ(traces[1]["species"], "both");
    EXPECT_EQ(traces[0]["start"], TraceLength - 3) << "cleared before the first sample";
}

TEST_F(MeasurementsReport, SampleBoxAndGridLandInTheState) {
    const CliResult result =
        Run({"--ticks", "0", "--seed", "1", "--sample-box", "0,0,499,299", "--grid", "20,2"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Sim.SampleBoxDefined, 1);
    EXPECT_EQ(Sim.SampleBox.Left, 0);
    EXPECT_EQ(Sim.SampleBox.Width, 499);
    EXPECT_EQ(Sim.SampleBox.Height, 299);
    EXPECT_EQ(Sim.GridX, 20);
    EXPECT_EQ(Sim.GridY, 2);
    EXPECT_EQ(result.Final()["setup"]["sample_box"]["width"], 499);
}

} // namespace
} // namespace velmox::test
