#include "traces.h"

#include "entropy.h"
#include "histograms.h"
#include "means.h"

#include "core/guarded_sqrt.h"
#include "core/sample_box.h"
#include "core/species.h"

#include <algorithm>
#include <cmath>

namespace velmox {

namespace {

constexpr std::string_view QuantityNames[TraceQuantityCount] = {
    "None",
    "Mean K-Energy",
    "Mean Speed",
    "RMS Speed",
    "Entropy",
    "Spatial Entropy",
    "Speed Entropy",
    "Wall position",
    "Molecule count",
    "Avg P left wall",
    "Avg P right wall",
    "RMn P left wall",
    "RMn P right wall",
    "Tagged X Pos",
    "Tagged Y Pos",
    "Tagged X velocity",
    "Tagged Y velocity",
    "Tagged Speed",
    "Tagged K-Energy",
    "Left grid column count",
    "Right grid column count",
    "Left spacewarp count",
    "Right spacewarp count",
    "Recirculation count",
};

// A trace index kept inside the store whatever a loaded file holds.
int Start(int t) {
    return std::clamp<int>(Sim.TraceStart[t], 0, TraceLength);
}

// Molecules of the selection, in the sample box or in the whole gas. With Two Species
// off (or with Both) every molecule counts.
double MoleculeCount(int species, Flag sampleBox) {
    const bool bySpecies = Sim.TwoSpecies != 0 && species != SpeciesCodeBoth;
    if (sampleBox == 0) {
        if (!bySpecies) return Sim.MoleculeCount;
        return species == SpeciesCodeOne ? Sim.SpeciesOneCount
                                         : Sim.MoleculeCount - Sim.SpeciesOneCount;
    }
    int one = 0, two = 0;
    CountSampleBox(one, two);
    if (!bySpecies) return one + two;
    return species == SpeciesCodeOne ? one : two;
}

// The time-average pressure of a side wall, as a size.
double AveragePressure(double momentum) {
    return std::fabs(momentum / Sim.PressureTicks / Sim.ClientHeight);
}

// The running-mean pressure of a side wall, as a size, once the ring holds two ticks.
std::optional<double> RunningMeanPressure(const double* ring) {
    const int slot = std::clamp<int>(Sim.WindowSlot, 0, RingSlots - 1);
    if (Sim.WindowFull != 0)
        return std::fabs(ring[slot] / Sim.RunningMeanLength / Sim.ClientHeight);
    if (Sim.WindowFill > 1) return std::fabs(ring[slot] / Sim.WindowFill / Sim.ClientHeight);
    return std::nullopt;
}

std::optional<double> TaggedValue(int code) {
    const int i = Sim.TaggedMolecule;
    if (i < 0 || i >= LiveCount()) return std::nullopt;
    const double vx = Mol.Vx[i], vy = Mol.Vy[i];
    switch (code) {
    case 13:
        return Mol.X[i];
    case 14:
        return Sim.ClientHeight - Mol.Y[i]; // height above the floor
    case 15:
        return vx;
    case 16:
        return -vy; // positive upwards
    case 17:
        return GuardedSqrt(vx * vx + vy * vy);
    default: {
        double e = 0.5 * (vx * vx + vy * vy);
        if (i >= Sim.SpeciesOneCount && Sim.TwoSpecies != 0) e = e * Sim.SpeciesTwoMass;
        return e;
    }
    }
}

} // namespace

std::string_view TraceQuantityName(int code) {
    return code >= 0 && code < TraceQuantityCount ? QuantityNames[code] : std::string_view();
}

bool QuantityUsesSampleBox(int code) {
    return (code >= 1 && code <= 3) || code == 8;
}

bool QuantityUsesSpecies(int code) {
    return (code >= 1 && code <= 6) || code == 8 || code == 19 || code == 20;
}

std::optional<double> TraceValue(int t) {
    const int s = Sim.TraceSpecies[t];
    const Flag b = Sim.TraceSampleBox[t];
    const int code = Sim.TraceQuantity[t];
    double spatial = 0.0, speed = 0.0;
    switch (code) {
    case 1:
        return ComputeMeans(s, b).MeanKineticEnergy;
    case 2:
        return ComputeMeans(s, b).MeanSpeed;
    case 3:
        return ComputeMeans(s, b).RmsSpeed;
    case 4:
        ComputeEntropy(s, spatial, speed);
        return spatial + speed;
    case 5:
        ComputeEntropy(s, spatial, speed);
        return spatial;
    case 6:
        ComputeEntropy(s, spatial, speed);
        return speed;
    case 7:
        return Sim.WallX;
    case 8:
        return MoleculeCount(s, b);
    case 9:
        return AveragePressure(Sim.MomentumLeft);
    case 10:
        return AveragePressure(Sim.MomentumRight);
    case 11:
        return RunningMeanPressure(Sim.WindowLeft);
    case 12:
        return RunningMeanPressure(Sim.WindowRight);
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        return TaggedValue(code);
    case 19:
        PositionXHistogram(s);
        return Sim.Histogram[0];
    case 20:
        PositionXHistogram(s);
        return Sim.Histogram[DisplayGridColumns() - 1];
    case 21:
        return Sim.FlowLeftToRight;
    case 22:
        return Sim.FlowRightToLeft;
    case 23:
        return Sim.RecirculatedCount;
    default:
        return std::nullopt;
    }
}

void SampleTraces() {
    bool sampled = false;
    for (int t = 0; t < TraceCount; ++t) {
        if (Sim.TraceQuantity[t] == TraceNone) continue;
        sampled = true;
        double* points = Mol.TraceStore[t];
        std::copy(points + 1, points + TraceLength, points);
        const int start = Start(t);
        Sim.TraceStart[t] = static_cast<std::int16_t>(start > 0 ? start - 1 : 0);
        if (const std::optional<double> v = TraceValue(t)) points[TraceLength - 1] = *v;
    }
    // Every trace with a quantity moves in step, so one time per point serves them all.
    if (!sampled) return;
    std::copy(Sim.TraceSampleTime + 1, Sim.TraceSampleTime + TraceLength, Sim.TraceSampleTime);
    Sim.TraceSampleTime[TraceLength - 1] = Sim.Time;
    Sim.TraceSampleTimesKnown =
        static_cast<std::int16_t>(std::clamp<int>(Sim.TraceSampleTimesKnown + 1, 1, TraceLength));
}

std::optional<std::int32_t> TraceSampleTime(int j) {
    if (j < 0 || j >= TraceLength) return std::nullopt;
    if (TraceLength - j > Sim.TraceSampleTimesKnown) return std::nullopt;
    return Sim.TraceSampleTime[j];
}

std::string_view TraceColourName(int t) {
    static constexpr std::string_view Names[TraceCount] = {"Black",  "Red",     "Green", "Blue",
                                                           "Yellow", "Magenta", "Cyan",  "Grey"};
    return t >= 0 && t < TraceCount ? Names[t] : std::string_view();
}

void ClearTrace(int t) {
    Sim.TraceStart[t] = TraceLength;
}

void InitTraces() {
    Sim.TracesUnset = 0;
    for (int t = 0; t < TraceCount; ++t) {
        Sim.TraceQuantity[t] = TraceNone;
        Sim.TraceSpecies[t] = SpeciesCodeOne;
        Sim.TraceSampleBox[t] = 0;
        Sim.TraceStart[t] = TraceLength;
        Sim.TraceHidden[t] = 0;
        Sim.TraceCentre[t] = 500;
        Sim.TraceHalfSpan[t] = 500;
    }
    Sim.CurrentTrace = 0;
}

SpeciesChoice ChooseTraceSpecies(int code) {
    SpeciesChoice choice{code, false};
    if (Sim.TwoSpecies == 0 && code != SpeciesCodeOne) choice = {SpeciesCodeOne, true};
    const int t = std::clamp<int>(Sim.CurrentTrace, 0, TraceCount - 1);
    if (choice.code != Sim.TraceSpecies[t]) {
        Sim.TraceSpecies[t] = static_cast<std::int16_t>(choice.code);
        ClearTrace(t);
    }
    return choice;
}

} // namespace velmox
