// A program-wide state in which every field a simulation file stores has a value of its
// own, and the comparison of two files field by field, for the round trips of the
// headless reader and of the window program.
#pragma once

#include "core/regions.h"
#include "core/sim_state.h"
#include "files/sim_file_host.h"
#include "files/sim_file_image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmox::test {

// The main window's frame and box, and both viewers opened and placed, as the distinct
// state stores them. Opening a viewer sets its settings up, so this comes first.
inline void PlaceDistinctWindows(SimFileHost& host) {
    // The box is 480 x 280, and the positions FillDistinctState stores all fall inside it: the
    // last molecule sits at x 450.25 and y 251.125.
    host.MoveMainWindow(RectOfBox(70, 80, 480, 280));
    host.OpenViewer(FileViewer::Distributions);
    host.MoveViewer(FileViewer::Distributions, {300, 10, 600, 320});
    host.OpenViewer(FileViewer::FunctionsOfTime);
    host.MoveViewer(FileViewer::FunctionsOfTime, {10, 250, 390, 550});
}

// Every other stored field, none at its start-up value where the field allows another,
// in a box of 480 x 280.
inline void FillDistinctState() {
    Sim.InteractionRadiusOne = 4, Sim.InteractionRadiusTwo = 8;
    Sim.DrawnRadiusOne = 6, Sim.DrawnRadiusTwo = 9;
    // Three of the 43 configured molecules have gone, so slots 40 to 42 hold no live molecule and
    // their X entries can carry exit times. The species boundary at 17 lies within the 40 that
    // remain.
    Sim.MoleculeCount = 40, Sim.ConfiguredCount = 43, Sim.SpeciesOneCount = 17;
    // More than 16 bits can hold, so a time cut to 16 bits on the way through the file would show.
    Sim.Time = 123456;
    for (int i = 0; i < 40; ++i) {
        Mol.X[i] = 11.5 + i * 11.25;
        Mol.Y[i] = 12.25 + i * 6.125;
        Mol.Vx[i] = 0.1 * i - 2.0;
        Mol.Vy[i] = 1.7 - 0.05 * i;
        Mol.MfpDistance[i] = 3.5 + i;
        // Shifted by one from the position, in opposite directions for x and y, so a start point
        // read from the wrong array does not compare equal.
        Mol.MfpStartX[i] = Mol.X[i] - 1.0;
        Mol.MfpStartY[i] = Mol.Y[i] + 1.0;
        Mol.MfpCollisions[i] = static_cast<std::int16_t>(2 * i + 1);
    }
    // The first molecule to leave takes the highest slot, so the times fall as the index rises:
    // 300 in slot 42, then 600, then 900.
    Mol.X[40] = 900, Mol.X[41] = 600, Mol.X[42] = 300; // exit times
    for (int t = 0; t < 2; ++t)
        for (int b = 0; b < SpeedBins; ++b) {
            // The offset 3 * t keeps the two tables apart at the same bin: bin 5 holds 5 in the
            // first and 8 in the second. The weights below differ by 50 in the same way.
            Sim.SpeedCounts[t][b] = static_cast<std::int16_t>(3 * t + b);
            Sim.SpeedWeights[t][b] = static_cast<std::int16_t>(100 + 7 * b + 50 * t);
        }
    Sim.SpeedTableEdited = 1, Sim.SpeedBothSpecies = 1;
    Sim.SpeciesTwoMass = 37.5, Sim.GravitySetting = 12;
    Sim.TwoSpecies = 0, Sim.CollisionsOn = 0;
    // MfpCalcs has to be nonzero here, because ExpectSameStoredFields compares the four Mfp arrays
    // only when it is.
    Sim.TagOne = 1, Sim.TaggedMolecule = 13, Sim.GridOn = 1, Sim.MfpCalcs = 1;
    Sim.TagCollisionCount = 7;
    // The whole history is filled, but with a collision count of 7 only entries 0 to 6 (4.25 to
    // 10.25) are compared.
    for (int k = 0; k < TagHistorySize; ++k)
        Sim.TagHistory[k] = 4.25 + k;
    Sim.TrackIt = 1, Sim.TrackAll = 0, Sim.SystemHog = 0, Sim.Recirculate = 1;
    Sim.WallX = 233, Sim.HoleTop = 101, Sim.HoleBottom = 163;
    Sim.HoleInWall = 1, Sim.TubeOnHole = 1, Sim.RandomisingWalls = 1;
    // Left, top, width and height: the lower right corner is at 90, 67, inside the 480 x 280 box.
    Sim.SampleBoxShown = 1, Sim.SampleBoxDefined = 1, Sim.SampleBox = {31, 41, 59, 26};
    Sim.ExportFormat = 4, Sim.SpareSpeciesCode = 10;
    Sim.DistAxis = 4, Sim.DistType = 7, Sim.DistSpecies = 11, Sim.DistHoldX = 1;
    Sim.DistHoldY = 1, Sim.DistCountScale = 321, Sim.DistAutoUpdate = 1, Sim.DistSampleBox = 1;
    Sim.Running = 1;
    Sim.SpeedScaleUnset = 0, Sim.SpeedScale = 13.25;
    // The flag says unset while the scale still has a value. Both are compared, so the value must
    // survive whatever the flag says.
    Sim.VelocityScaleUnset = 1, Sim.VelocityScale = 2.5;
    Sim.EnergyScaleUnset = 0, Sim.EnergyScale = 77.125;
    Sim.TagLastX = 55.5, Sim.TagLastY = 66.75;
    const double momentum[5] = {-1.5, 2.5, 3.25, -4.75, 5.125};
    const double shear[5] = {0.5, -0.25, 0.125, 6.5, -7.5};
    // Momentum fills the first five places and shear the last five, in the same wall order. For k
    // = 1 the loop sets MomentumRight to 2.5 and ShearRight to -0.25. The ten values all differ,
    // so swapped walls or kinds show.
    double* const sums[10] = {&Sim.MomentumLeft,   &Sim.MomentumRight,    &Sim.MomentumTop,
                              &Sim.MomentumBottom, &Sim.MomentumDividing, &Sim.ShearLeft,
                              &Sim.ShearRight,     &Sim.ShearTop,         &Sim.ShearBottom,
                              &Sim.ShearDividing};
    for (int k = 0; k < 5; ++k)
        *sums[k] = momentum[k], *sums[5 + k] = shear[k];
    // The exact wall position truncates to the 233 stored in WallX, so the two fields describe the
    // same wall.
    Sim.PressureTicks = 4567, Sim.WallPosition = 233.625, Sim.FreeWall = 1;
    // The comparison reads TraceLength minus the start entries of a trace, so a start may not
    // exceed TraceLength.
    const std::int16_t starts[TraceCount] = {0, 10, 50, 100, 150, 199, 200, 5};
    // Trace 2 has quantity 0, which makes ExpectSameStoredFields skip its stored values while
    // still comparing its settings.
    const std::int16_t quantities[TraceCount] = {1, 4, 0, 7, 23, 8, 5, 12};
    for (int t = 0; t < TraceCount; ++t) {
        Sim.TraceSampleBox[t] = static_cast<Flag>(t % 2);
        Sim.TraceStart[t] = starts[t];
        Sim.TraceCentre[t] = 10.0 * t + 1.5;
        Sim.TraceHalfSpan[t] = 2.0 + t;
        Sim.TraceHidden[t] = static_cast<Flag>(t == 2 || t == 5);
        Sim.TraceQuantity[t] = quantities[t];
        // Runs through 10, 11, 9 and round again, so neighbouring traces differ in species.
        Sim.TraceSpecies[t] = static_cast<std::int16_t>(9 + (t + 1) % 3);
        // The value tells the trace and the place: entry 8 of trace 3 is 3002. Entries before the
        // trace's start are filled too, though they are not compared.
        for (int j = 0; j < TraceLength; ++j)
            Mol.TraceStore[t][j] = t * 1000.0 + j * 0.25;
    }
    Sim.SampleEvery = 7, Sim.SampleCounter = 3, Sim.TracesUnset = 0;
    double* const rings[5] = {Sim.WindowLeft, Sim.WindowRight, Sim.WindowTop, Sim.WindowBottom,
                              Sim.WindowDividing};
    // Ring 2 holds 201.5 in slot 3, so a shift by a slot or an exchange of neighbouring rings
    // changes the values.
    for (int w = 0; w < 5; ++w)
        for (int k = 0; k < RingSlots; ++k)
            rings[w][k] = w * 100.0 + k * 0.5;
    // These four agree with one another: the fill equals the mean length of 37, the window is
    // marked full, and the slot 13 lies below that length.
    Sim.RunningMeanLength = 37, Sim.WindowFill = 37, Sim.WindowSlot = 13, Sim.WindowFull = 1;
    Sim.UseTimeAverage = 0;
    Sim.RecirculatedCount = 12, Sim.FlowBoundaries = 1, Sim.FlowNthLeft = 3;
    Sim.FlowNthRight = 17, Sim.FlowLeftToRight = 8, Sim.FlowRightToLeft = 9;
    Sim.FlowHitsLeft = 2, Sim.FlowHitsRight = 5;
    // The lists as reading rebuilds them, so that they compare too.
    BuildRegions();
}

// Each of the three low bytes grows by one per entry, from 0x00112233 to 0x00203142 at entry 15,
// without a carry. The bytes within an entry differ, so a changed byte order shows.
inline void FillDistinctColours(ColourTable& colours) {
    for (int k = 0; k < ColourCount; ++k)
        colours[static_cast<std::size_t>(k)] = 0x00112233u + 0x00010101u * k;
}

// The whole distinct state through one file host.
inline void FillDistinct(SimFileHost& host) {
    PlaceDistinctWindows(host);
    FillDistinctState();
    FillDistinctColours(host.Colours());
}

// Reports one failure per array, with the index of the first difference, instead of one per entry.
// Both arrays must hold count entries; a count of zero passes.
template <typename T>
inline void ExpectSameEntries(const char* name, const T* a, const T* b, int count) {
    const auto [pa, pb] = std::mismatch(a, a + count, b);
    EXPECT_EQ(pa, a + count) << name << " differs first at entry " << (pa - a);
}

// Both macros rely on the names a and b of the function that uses them, and are undefined after it
// so that they do not reach files including this header.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
#define SAME_ENTRIES(field, count) ExpectSameEntries(#field, a.field, b.field, count)

// Every field the file stores, over the entries it stores.
inline void ExpectSameStoredFields(const SimFileImage& a, const SimFileImage& b) {
    // Both lengths come from a and are used for b as well; b's own counts are compared below.
    const int n = a.MoleculeCount;
    const int c = a.ConfiguredCount;
    SAME(Version);
    SAME(MoleculeCount);
    SAME(ConfiguredCount);
    SAME(SpeciesOneCount);
    SAME(Time);
    // X runs over the configured count because the slots past the live molecules hold exit times.
    // Y and the velocities stop at the live ones: 43 against 40 entries in the distinct state.
    SAME_ENTRIES(X, c);
    SAME_ENTRIES(Y, n);
    SAME_ENTRIES(Vx, n);
    SAME_ENTRIES(Vy, n);
    SAME_ENTRIES(RegionNext, c);
    SAME_ENTRIES(RegionPrev, c);
    SAME_ENTRIES(MoleculeRegion, c);
    SAME_ENTRIES(RegionHead, MaxRegions);
    SAME_ENTRIES(SpeedCounts[0], SpeedBins);
    SAME_ENTRIES(SpeedCounts[1], SpeedBins);
    SAME_ENTRIES(SpeedWeights[0], SpeedBins);
    SAME_ENTRIES(SpeedWeights[1], SpeedBins);
    SAME(SpeedTableEdited);
    SAME(SpeedBothSpecies);
    SAME(DrawnRadiusOne);
    SAME(DrawnRadiusTwo);
    SAME(InteractionRadiusOne);
    SAME(InteractionRadiusTwo);
    SAME(SpeciesTwoMass);
    SAME(GravitySetting);
    SAME(TwoSpecies);
    SAME(CollisionsOn);
    SAME(MainWindow);
    SAME(TagOne);
    SAME(TaggedMolecule);
    SAME(GridOn);
    SAME(MfpCalcs);
    if (a.MfpCalcs != 0) {
        SAME_ENTRIES(MfpDistance, n);
        SAME_ENTRIES(MfpStartX, n);
        SAME_ENTRIES(MfpStartY, n);
        SAME_ENTRIES(MfpCollisions, n);
    }
    SAME(HistoryFlag);
    SAME(TagCollisionCount);
    // Covers the completed paths only; the entry after them belongs to a path still being
    // gathered.
    SAME_ENTRIES(TagHistory, a.TagCollisionCount);
    SAME(TrackIt);
    SAME(TrackAll);
    SAME(SystemHog);
    SAME(Recirculate);
    SAME(WallX);
    SAME(HoleTop);
    SAME(HoleBottom);
    SAME(HoleInWall);
    SAME(TubeOnHole);
    SAME(RandomisingWalls);
    SAME(SampleBoxShown);
    SAME(SampleBoxDefined);
    SAME_ENTRIES(SampleBox, 4);
    SAME(ExportFormat);
    SAME(SpareSpeciesCode);
    SAME(DistViewerFlag);
    SAME(DistAxis);
    SAME(DistType);
    SAME(DistSpecies);
    SAME(DistHoldX);
    SAME(DistHoldY);
    SAME(DistCountScale);
    SAME(DistAutoUpdate);
    SAME(DistSampleBox);
    SAME(DistViewer);
    SAME(Running);
    SAME(SpeedScaleUnset);
    SAME(SpeedScale);
    SAME(VelocityScaleUnset);
    SAME(VelocityScale);
    SAME(EnergyScaleUnset);
    SAME(EnergyScale);
    SAME(TagLastPresent);
    SAME(TagLastX);
    SAME(TagLastY);
    SAME_ENTRIES(Momentum, 5);
    SAME_ENTRIES(Shear, 5);
    SAME(PressureTicks);
    SAME(WallPosition);
    SAME(FreeWall);
    SAME(TimeViewerFlag);
    SAME_ENTRIES(TraceSampleBox, TraceCount);
    SAME_ENTRIES(TraceStart, TraceCount);
    SAME_ENTRIES(TraceCentre, TraceCount);
    SAME_ENTRIES(TraceHalfSpan, TraceCount);
    SAME_ENTRIES(TraceHidden, TraceCount);
    SAME(SampleEvery);
    SAME(SampleCounter);
    SAME(TracesUnset);
    // All slots are compared, whatever WindowFill says.
    for (int w = 0; w < 5; ++w)
        SAME_ENTRIES(Rings[w], RingSlots);
    SAME(WindowFill);
    SAME(WindowSlot);
    SAME(WindowFull);
    SAME(RunningMeanLength);
    SAME(UseTimeAverage);
    SAME_ENTRIES(TraceQuantity, TraceCount);
    SAME_ENTRIES(TraceSpecies, TraceCount);
    // A trace's values count only from its start onwards, and only if it has a quantity. Trace 1
    // of the distinct state starts at 10, so its entries 0 to 9 may differ.
    for (int t = 0; t < TraceCount; ++t)
        if (a.TraceQuantity[t] != 0)
            ExpectSameEntries("TraceStore", a.TraceStore[t] + a.TraceStart[t],
                              b.TraceStore[t] + a.TraceStart[t], TraceLength - a.TraceStart[t]);
    SAME(TimeViewer);
    SAME_ENTRIES(Colours, 16);
    SAME(RecirculatedCount);
    SAME(FlowBoundaries);
    SAME(FlowNthLeft);
    SAME(FlowNthRight);
    SAME(FlowLeftToRight);
    SAME(FlowRightToLeft);
    SAME(FlowHitsLeft);
    SAME(FlowHitsRight);
}

#undef SAME
#undef SAME_ENTRIES

} // namespace velmox::test
