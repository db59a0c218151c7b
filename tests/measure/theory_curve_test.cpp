// The equilibrium curves overlaid on the histograms, and a long run that follows them.
#include "support/core_fixture.h"

#include "core/run_tick.h"
#include "core/scenarios.h"
#include "measure/histograms.h"
#include "measure/theory_curve.h"

#include <cmath>

namespace velmox::test {
namespace {

class TheoryCurveTest : public CoreTest {
  protected:
    // A curve over a scale wide enough to hold the whole distribution.
    static TheoryCurve Curve(CurveKind kind, double kT, int one, int two = 0, double mass = 1.0) {
        TheoryCurve c;
        c.kind = kind;
        c.kT = kT;
        c.counts[0] = one;
        c.counts[1] = two;
        c.masses[1] = mass;
        const double scale = kind == CurveKind::Energy ? 12 * kT : 6 * std::sqrt(kT);
        c.binWidth = scale / (kind == CurveKind::Velocity ? 24.99 : 49.99);
        return c;
    }
    // Sum of the expected counts at the centres of the 50 bins.
    static double Total(const TheoryCurve& c) {
        double sum = 0.0;
        for (int b = 0; b < HistogramBins; ++b)
            sum += ExpectedCount(c, CurveValueAt(c, b + 0.5));
        return sum;
    }
};

TEST_F(TheoryCurveTest, EachCurveHoldsTheMoleculesOfItsSelection) {
    for (const CurveKind kind : {CurveKind::Speed, CurveKind::Velocity, CurveKind::Energy}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_NEAR(Total(Curve(kind, 4.0, 300)), 300.0, 3.0);
        EXPECT_NEAR(Total(Curve(kind, 4.0, 100, 200, 9.0)), 300.0, 3.0);
    }
}

TEST_F(TheoryCurveTest, CurvesHaveTheirShapes) {
    const double kT = 2.0;
    const TheoryCurve speed = Curve(CurveKind::Speed, kT, 100);
    EXPECT_EQ(ExpectedCount(speed, 0.0), 0.0);
    // The two-dimensional Maxwell-Boltzmann speed distribution peaks at sqrt(kT / m).
    const double peak = std::sqrt(kT);
    EXPECT_GT(ExpectedCount(speed, peak), ExpectedCount(speed, peak * 0.97));
    EXPECT_GT(ExpectedCount(speed, peak), ExpectedCount(speed, peak * 1.03));
    const TheoryCurve heavy = Curve(CurveKind::Speed, kT, 0, 100, 4.0);
    EXPECT_GT(ExpectedCount(heavy, peak / 2), ExpectedCount(heavy, peak / 2 * 0.97));
    EXPECT_GT(ExpectedCount(heavy, peak / 2), ExpectedCount(heavy, peak / 2 * 1.03));

    const TheoryCurve energy = Curve(CurveKind::Energy, kT, 100);
    EXPECT_DOUBLE_EQ(ExpectedCount(energy, 0.0), 100 / kT * energy.binWidth);
    EXPECT_NEAR(ExpectedCount(energy, kT), ExpectedCount(energy, 0.0) / std::exp(1.0), 1e-12);
    // The energy distribution does not depend on the mass.
    EXPECT_DOUBLE_EQ(ExpectedCount(Curve(CurveKind::Energy, kT, 0, 100, 7.0), 1.5),
                     ExpectedCount(energy, 1.5));

    const TheoryCurve velocity = Curve(CurveKind::Velocity, kT, 100);
    EXPECT_DOUBLE_EQ(ExpectedCount(velocity, 0.0),
                     100 * std::sqrt(1 / (2 * std::acos(-1.0) * kT)) * velocity.binWidth);
    EXPECT_DOUBLE_EQ(ExpectedCount(velocity, -1.3), ExpectedCount(velocity, 1.3));
    EXPECT_DOUBLE_EQ(CurveValueAt(velocity, 24.0), 0.0);
}

TEST_F(TheoryCurveTest, TemperatureAndCountsComeFromTheHistogramsSelection) {
    EmptyBox(500, 300, 4);
    Sim.SpeciesOneCount = 2;
    Sim.SpeciesTwoMass = 3.0;
    Place(0, 10, 10, 2, 0);  // energy 2
    Place(1, 20, 10, 0, 4);  // energy 8
    Place(2, 30, 10, 1, 1);  // species two: energy 3
    Place(3, 400, 10, 0, 0); // species two: at rest, outside the sample box below
    const TheoryCurve both = MakeTheoryCurve(CurveKind::Speed, SpeciesCodeBoth, 0, 10.0);
    EXPECT_DOUBLE_EQ(both.kT, 13.0 / 4);
    EXPECT_EQ(both.counts[0], 2);
    EXPECT_EQ(both.counts[1], 2);
    EXPECT_EQ(both.masses[1], 3.0);
    EXPECT_DOUBLE_EQ(both.binWidth, 10.0 / 49.99);

    Sim.SampleBox = {0, 0, 100, 100};
    const TheoryCurve boxed = MakeTheoryCurve(CurveKind::Velocity, SpeciesCodeTwo, 1, 5.0);
    EXPECT_DOUBLE_EQ(boxed.kT, 3.0);
    EXPECT_EQ(boxed.counts[0] + boxed.counts[1], 1);
    EXPECT_DOUBLE_EQ(boxed.binWidth, 5.0 / 24.99);

    // With one species every molecule has mass 1.
    Sim.TwoSpecies = 0;
    const TheoryCurve one = MakeTheoryCurve(CurveKind::Energy, SpeciesCodeBoth, 0, 10.0);
    EXPECT_EQ(one.counts[0], 4);
    EXPECT_DOUBLE_EQ(one.kT, (2 + 8 + 1) / 4.0);

    // No molecule, or none moving: no curve.
    Sim.SampleBox = {450, 200, 10, 10};
    EXPECT_EQ(ExpectedCount(MakeTheoryCurve(CurveKind::Speed, SpeciesCodeBoth, 1, 1.0), 0.5), 0.0);
}

TEST_F(TheoryCurveTest, SpeedHistogramOfALongRunFollowsTheCurve) {
    PrepareScenario(*FindScenario("closed"), 400);
    for (int k = 0; k < 1000; ++k)
        RunTick();
    // Twenty histograms 25 ticks apart on one held scale, summed; energy is conserved
    // in the closed box, so the curve stays the same.
    SpeedHistogram(SpeciesCodeBoth, 0, 0);
    const TheoryCurve curve = MakeTheoryCurve(CurveKind::Speed, SpeciesCodeBoth, 0, Sim.SpeedScale);
    constexpr int Snapshots = 20;
    double bars[HistogramBins] = {};
    for (int s = 0; s < Snapshots; ++s) {
        for (int k = 0; k < 25; ++k)
            RunTick();
        SpeedHistogram(SpeciesCodeBoth, 1, 0);
        for (int b = 0; b < HistogramBins; ++b)
            bars[b] += Sim.Histogram[b];
    }
    // Half the summed absolute difference between the bars and the curve at the bins'
    // centres: the share of molecules the curve misplaces. The initial speed table,
    // far from equilibrium, misplaces about 0.2.
    double misplaced = 0.0;
    for (int b = 0; b < HistogramBins; ++b)
        misplaced +=
            std::fabs(bars[b] - Snapshots * ExpectedCount(curve, CurveValueAt(curve, b + 0.5)));
    EXPECT_LT(misplaced / 2 / (Snapshots * 400), 0.07);
}

} // namespace
} // namespace velmox::test
