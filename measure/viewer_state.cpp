#include "measure/viewer_state.h"

#include "core/host.h"
#include "measure/histograms.h"
#include "measure/trace_range.h"
#include "measure/traces.h"

namespace velmox {

namespace {

constexpr int TypeSpeed = 5, TypeVelocity = 6, TypeEnergy = 7;
constexpr int AxisX = 2, AxisY = 3;

} // namespace

void ResetDistViewerSettings() {
    Sim.DistType = TypeSpeed;
    Sim.DistAxis = AxisX;
    Sim.DistSpecies = SpeciesCodeOne;
    Sim.DistHoldX = Sim.DistHoldY = Sim.DistSampleBox = Sim.DistAutoUpdate = 0;
    Sim.DistCountScale = 100;
}

void InitialiseDistViewerState() {
    Sim.DistViewerOpen = 1;
    if (Sim.LoadInProgress == 0) ResetDistViewerSettings();
    if (Sim.TwoSpecies == 0) Sim.DistSpecies = SpeciesCodeBoth;
}

DistSpeciesChoice ChooseDistSpecies(int code) {
    if (Sim.TwoSpecies != 0) {
        Sim.DistSpecies = static_cast<std::int16_t>(code);
        return {code, false};
    }
    Sim.DistSpecies = SpeciesCodeBoth;
    return {SpeciesCodeOne, code != SpeciesCodeOne};
}

DistMeasurement MeasureDistribution() {
    DistMeasurement m;
    const int species = Sim.DistSpecies;
    m.binCount = HistogramBins;
    switch (Sim.DistType) {
    case TypeSpeed:
        m.largest = SpeedHistogram(species, Sim.DistHoldX, Sim.DistSampleBox);
        break;
    case TypeVelocity:
        m.largest = VelocityHistogram(species, Sim.DistHoldX, Sim.DistAxis == AxisX ? 1 : 0,
                                      Sim.DistSampleBox);
        break;
    case TypeEnergy:
        m.largest = EnergyHistogram(species, Sim.DistHoldX, Sim.DistSampleBox);
        break;
    default:
        // Positions (DistType 8, and any other value a file could hold).
        if (Sim.DistAxis == AxisX) {
            m.binCount = DisplayGridColumns();
            m.largest = PositionXHistogram(species);
        } else if (Sim.DistAxis == AxisY) {
            m.binCount = DisplayGridRows();
            m.largest = PositionYHistogram(species);
        } else {
            m.gridMap = true;
            m.largest = GridMap(species);
        }
        break;
    }
    if (Sim.DistHoldY == 0) Sim.DistCountScale = static_cast<std::int16_t>(m.largest);
    return m;
}

void InitialiseTimeViewerState() {
    if (Sim.TracesUnset != 0) InitTraces();
    Sim.SampleCounter = 0;
    Sim.TimeViewerOpen = 1;
}

void SendSpeciesCommandToViewers() {
    if (Sim.DistViewerOpen != 0 && Sim.LoadInProgress == 0) {
        ChooseDistSpecies(Sim.DistSpecies);
        CurrentHost().PostPaint(Window::DistViewer);
    }
    if (Sim.TimeViewerOpen != 0) ChooseTraceSpecies(Sim.TraceSpecies[CurrentTraceIndex()]);
}

} // namespace velmox
