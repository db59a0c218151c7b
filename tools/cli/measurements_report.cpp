/*
 * Builds the measured parts of a report as JSON: histograms, entropies, running-mean pressures and
 * traces. The histogram functions leave their counts, bin width and scales in shared fields of
 * Sim, so HistogramObject copies each result before the next measurement overwrites it.
 * HistogramsArray wraps the whole series and puts those fields back afterwards. A value that does
 * not apply is written as null, so the keys stay the same from report to report.
 */
#include "measurements_report.h"

#include "core/sim_state.h"
#include "measure/entropy.h"
#include "measure/histograms.h"
#include "measure/means.h"
#include "measure/pressure_readings.h"
#include "measure/traces.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace velmox::cli {

namespace {

const char* SpeciesName(int code) {
    // Any code other than the two single species reads as "both".
    if (code == SpeciesCodeOne) return "one";
    if (code == SpeciesCodeTwo) return "two";
    return "both";
}

const char* KindName(HistogramKind kind) {
    switch (kind) {
    case HistogramKind::Speed:
        return "speed";
    case HistogramKind::Vx:
        return "vx";
    case HistogramKind::Vy:
        return "vy";
    case HistogramKind::Energy:
        return "energy";
    case HistogramKind::X:
        return "x";
    case HistogramKind::Y:
        return "y";
    case HistogramKind::Grid:
        break;
    }
    return "grid";
}

// Copies the first n bins of the shared table, so it must follow the measurement that filled them,
// and n must not exceed the table's size.
Json Counts(int n) {
    return Json(std::vector<int>(Sim.Histogram, Sim.Histogram + n));
}

// The grid map as GridX columns of GridY counts, row 0 at the top.
Json GridCounts() {
    Json columns = Json::array();
    // Only the part of the table in use is copied: a display grid of 10 columns and 8 rows gives
    // ten arrays of eight counts.
    for (int c = 0; c < DisplayGridColumns(); ++c)
        columns.push_back(
            std::vector<int>(Sim.GridHistogram[c], Sim.GridHistogram[c] + DisplayGridRows()));
    return columns;
}

Json HistogramObject(const HistogramRequest& r) {
    const Flag box = r.sampleBox ? 1 : 0;
    Json h;
    h["kind"] = KindName(r.kind);
    h["species"] = SpeciesName(r.species);
    h["sample_box"] = r.sampleBox;
    int largest = 0;
    // Stays null for X, Y and Grid, which have no value scale; the test after the switch then
    // writes null for both bin_width and scale.
    const double* scale = nullptr;
    switch (r.kind) {
    case HistogramKind::Speed:
        largest = SpeedHistogram(r.species, 0, box);
        scale = &Sim.SpeedScale;
        h["counts"] = Counts(HistogramBins);
        break;
    case HistogramKind::Vx:
    case HistogramKind::Vy:
        // Both velocity components share one function and one scale; the third argument is 1 for x
        // and 0 for y.
        largest = VelocityHistogram(r.species, 0, r.kind == HistogramKind::Vx ? 1 : 0, box);
        scale = &Sim.VelocityScale;
        h["counts"] = Counts(HistogramBins);
        break;
    case HistogramKind::Energy:
        largest = EnergyHistogram(r.species, 0, box);
        scale = &Sim.EnergyScale;
        h["counts"] = Counts(HistogramBins);
        break;
    case HistogramKind::X:
        largest = PositionXHistogram(r.species);
        h["counts"] = Counts(DisplayGridColumns());
        break;
    case HistogramKind::Y:
        largest = PositionYHistogram(r.species);
        h["counts"] = Counts(DisplayGridRows());
        break;
    case HistogramKind::Grid:
        largest = GridMap(r.species);
        h["counts"] = GridCounts();
        break;
    }
    h["max_count"] = largest;
    if (scale != nullptr) {
        h["bin_width"] = Sim.DistBinWidth;
        h["scale"] = *scale;
    } else {
        h["bin_width"] = nullptr;
        h["scale"] = nullptr;
    }
    // The means come from a separate calculation for the same species and box setting, not from
    // the bins, so the bin width does not affect them.
    const Means means = ComputeMeans(r.species, box);
    h["mean_kinetic_energy"] = means.MeanKineticEnergy;
    h["mean_speed"] = means.MeanSpeed;
    h["rms_speed"] = means.RmsSpeed;
    return h;
}

} // namespace

Json EntropyObject() {
    Json entropy;
    for (const int code : {SpeciesCodeOne, SpeciesCodeTwo, SpeciesCodeBoth}) {
        // Declared inside the loop, so each species starts from zero and no result carries over
        // from the one before.
        double spatial = 0.0, speed = 0.0;
        ComputeEntropy(code, spatial, speed);
        entropy[SpeciesName(code)] = {{"spatial", spatial}, {"speed", speed}};
    }
    return entropy;
}

Json RunningMeanObject() {
    const RunningMeanReading r = RunningMeanPressures();
    Json mean;
    const std::pair<const char*, double> walls[] = {
        {"left", r.pressures.left},         {"right", r.pressures.right},
        {"top", r.pressures.top},           {"bottom", r.pressures.bottom},
        {"dividing", r.pressures.dividing},
    };
    for (const auto& [name, value] : walls) {
        // Before any tick has been averaged there is no mean, and null keeps that apart from a
        // true pressure of 0.
        if (r.ticks > 0)
            mean[name] = value;
        else
            mean[name] = nullptr;
    }
    if (r.ticks > 0)
        mean["ticks"] = r.ticks;
    else
        mean["ticks"] = nullptr;
    return mean;
}

Json TracesArray() {
    Json traces = Json::array();
    for (int t = 0; t < TraceCount; ++t) {
        const int code = Sim.TraceQuantity[t];
        // An unused slot is left out, so a position in the array need not be the slot's number:
        // with only slots 0 and 2 in use, slot 2 is the second entry.
        if (code == 0) continue;
        // The clamp keeps the copy below inside the store. A start of -3 becomes 0 and gives all
        // TraceLength points, while a start of TraceLength gives an empty list.
        const int start = std::clamp<int>(Sim.TraceStart[t], 0, TraceLength);
        Json trace;
        trace["quantity"] = code;
        trace["name"] = std::string(TraceQuantityName(code));
        trace["species"] = SpeciesName(Sim.TraceSpecies[t]);
        trace["sample_box"] = Sim.TraceSampleBox[t] != 0;
        trace["start"] = start;
        // Points run from start to the end of the store, so entry i of the list is store position
        // start + i.
        trace["points"] =
            std::vector<double>(Mol.TraceStore[t] + start, Mol.TraceStore[t] + TraceLength);
        traces.push_back(trace);
    }
    return traces;
}

Json HistogramsArray(const std::vector<HistogramRequest>& requests) {
    // A report only looks: the value scales, their Unset flags and the count tables
    // belong to the Distribution Viewer and travel in saved files, so they are put back
    // as the report found them.
    const SimState before = Sim;
    Json histograms = Json::array();
    for (const HistogramRequest& r : requests)
        histograms.push_back(HistogramObject(r));
    // Only the fields named here are put back, though the copy holds all of Sim. If a histogram
    // function comes to change another field, it must be added to this list, or asking for a
    // report would alter the state that is saved.
    Sim.SpeedScale = before.SpeedScale;
    Sim.VelocityScale = before.VelocityScale;
    Sim.EnergyScale = before.EnergyScale;
    Sim.SpeedScaleUnset = before.SpeedScaleUnset;
    Sim.VelocityScaleUnset = before.VelocityScaleUnset;
    Sim.EnergyScaleUnset = before.EnergyScaleUnset;
    Sim.DistBinWidth = before.DistBinWidth;
    std::copy(std::begin(before.Histogram), std::end(before.Histogram), std::begin(Sim.Histogram));
    // The grid's columns lie one after another in memory, so the table is copied in one sweep,
    // including cells outside the display grid.
    std::copy(&before.GridHistogram[0][0],
              &before.GridHistogram[0][0] + MaxGridCells * MaxGridCells, &Sim.GridHistogram[0][0]);
    return histograms;
}

} // namespace velmox::cli
