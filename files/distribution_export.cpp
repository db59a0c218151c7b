// The Distribution Viewer's export: the histogram of its settings, bin by bin.
#include "viewer_exports.h"

#include "export_forms.h"

#include "measure/histograms.h"
#include "measure/means.h"

#include <string>

namespace velmox {

namespace {

constexpr int TypeSpeed = 5, TypeVelocity = 6, TypeEnergy = 7;
constexpr int AxisX = 2, AxisY = 3;

struct KindText {
    const char* name;   // the heading's kind
    const char* column; // the name of the bin's column
};

KindText TextOf(DistributionKind kind) {
    switch (kind) {
    case DistributionKind::Speed:
        return {"Speed", "Speed lower edge"};
    case DistributionKind::VelocityX:
        return {"X velocity", "X velocity lower edge"};
    case DistributionKind::VelocityY:
        return {"Y velocity (positive downwards)", "Y velocity lower edge"};
    case DistributionKind::Energy:
        return {"Kinetic energy", "Kinetic energy lower edge"};
    case DistributionKind::PositionX:
        return {"X position", "Column"};
    case DistributionKind::PositionY:
        return {"Height", "Row from the floor"};
    case DistributionKind::Grid:
        break;
    }
    return {"Position grid", "Column"};
}

bool IsValueKind(DistributionKind kind) {
    return kind == DistributionKind::Speed || kind == DistributionKind::VelocityX ||
           kind == DistributionKind::VelocityY || kind == DistributionKind::Energy;
}

ExportCell Real(double value) {
    return NumberCell(Formatted("%.4f", value));
}
ExportCell Whole(int value) {
    return NumberCell(Formatted("%d", value));
}

// A heading row "label value" whose value also leads every CSV record.
void AddConstant(ExportTable& t, const char* label, const char* csvName, ExportCell value) {
    t.heading.push_back({TextCell(label), value});
    t.constants.emplace_back(csvName, std::move(value));
}

// Counts the histogram into Sim.Histogram or Sim.GridHistogram; returns the number of
// bins (columns for the grid map) and sets scale for the value histograms.
int Count(const DistributionRequest& r, double& scale) {
    switch (r.kind) {
    case DistributionKind::Speed:
        SpeedHistogram(r.species, r.hold, r.sampleBox);
        scale = Sim.SpeedScale;
        return HistogramBins;
    case DistributionKind::VelocityX:
    case DistributionKind::VelocityY:
        VelocityHistogram(r.species, r.hold, r.kind == DistributionKind::VelocityX ? 1 : 0,
                          r.sampleBox);
        scale = Sim.VelocityScale;
        return HistogramBins;
    case DistributionKind::Energy:
        EnergyHistogram(r.species, r.hold, r.sampleBox);
        scale = Sim.EnergyScale;
        return HistogramBins;
    case DistributionKind::PositionX:
        PositionXHistogram(r.species);
        return DisplayGridColumns();
    case DistributionKind::PositionY:
        PositionYHistogram(r.species);
        return DisplayGridRows();
    case DistributionKind::Grid:
        break;
    }
    GridMap(r.species);
    return DisplayGridColumns();
}

// The values the viewer marks: its text line's mean kinetic energy, the rms speed line
// of the speed histogram, and with Both and two species each species' line.
void AddMeans(ExportTable& t, const DistributionRequest& r) {
    const Means means = ComputeMeans(r.species, r.sampleBox);
    AddConstant(t, "Mean K-Energy:", "Mean K-Energy", Real(means.MeanKineticEnergy));
    const bool speed = r.kind == DistributionKind::Speed;
    if (speed) AddConstant(t, "RMS speed:", "RMS speed", Real(means.RmsSpeed));
    if (!(speed || r.kind == DistributionKind::Energy) || r.species != SpeciesCodeBoth ||
        Sim.TwoSpecies == 0)
        return;
    const Means one = ComputeMeans(SpeciesCodeOne, r.sampleBox);
    const Means two = ComputeMeans(SpeciesCodeTwo, r.sampleBox);
    if (speed) {
        AddConstant(t, "RMS speed of species one:", "RMS speed of species one", Real(one.RmsSpeed));
        AddConstant(t, "RMS speed of species two:", "RMS speed of species two", Real(two.RmsSpeed));
    } else {
        AddConstant(t, "Mean K-Energy of species one:", "Mean K-Energy of species one",
                    Real(one.MeanKineticEnergy));
        AddConstant(t, "Mean K-Energy of species two:", "Mean K-Energy of species two",
                    Real(two.MeanKineticEnergy));
    }
}

} // namespace

const char* SpeciesSelectionText(int code) {
    if (code == SpeciesCodeOne) return "One";
    if (code == SpeciesCodeTwo) return "Two";
    return Sim.TwoSpecies != 0 ? "Both" : "All";
}

DistributionRequest ShownDistribution() {
    DistributionRequest r;
    r.species = Sim.DistSpecies;
    r.hold = Sim.DistHoldX;
    r.sampleBox = Sim.DistSampleBox;
    switch (Sim.DistType) {
    case TypeSpeed:
        r.kind = DistributionKind::Speed;
        break;
    case TypeVelocity:
        r.kind = Sim.DistAxis == AxisX ? DistributionKind::VelocityX : DistributionKind::VelocityY;
        break;
    case TypeEnergy:
        r.kind = DistributionKind::Energy;
        break;
    default:
        r.kind = Sim.DistAxis == AxisX   ? DistributionKind::PositionX
                 : Sim.DistAxis == AxisY ? DistributionKind::PositionY
                                         : DistributionKind::Grid;
        break;
    }
    return r;
}

Export DistributionExport(const DistributionRequest& request) {
    double scale = 0.0;
    const int bins = Count(request, scale);
    const bool value = IsValueKind(request.kind);
    const KindText text = TextOf(request.kind);

    Export e;
    ExportTable& t = e.table;
    t.heading.push_back({TextCell("Distribution:"), TextCell(text.name)});
    AddConstant(t, "Species:", "Species", TextCell(SpeciesSelectionText(request.species)));
    // The position histograms count the whole selection; the box then narrows the mean.
    const char* box = request.sampleBox == 0 ? "No" : value ? "Yes" : "For the mean only";
    AddConstant(t, "Sample box:", "Sample box", TextCell(box));
    t.heading.push_back({TextCell("Time:"),
                         NumberCell(Formatted("%ld", static_cast<long>(Sim.Time))),
                         TextCell("ticks")});
    t.constants.emplace(t.constants.begin(), "Time (ticks)",
                        NumberCell(Formatted("%ld", static_cast<long>(Sim.Time))));

    // Bin i counts the values from i to i + 1 counting widths above the axis's start:
    // the histograms divide the scale by 49.99 (24.99 either side of zero for velocities).
    const bool velocity =
        request.kind == DistributionKind::VelocityX || request.kind == DistributionKind::VelocityY;
    const double divisions = velocity ? 24.99 : 49.99;
    if (value) AddConstant(t, "Bin width:", "Bin width", Real(scale / divisions));
    AddMeans(t, request);

    if (request.kind == DistributionKind::Grid) {
        t.columns = {text.column, "Row from the top", "Count"};
        for (int r = 0; r < DisplayGridRows(); ++r)
            for (int c = 0; c < bins; ++c)
                t.rows.push_back({Whole(c), Whole(r), Whole(Sim.GridHistogram[c][r])});
    } else {
        t.columns = {text.column, "Count"};
        for (int i = 0; i < bins; ++i) {
            const ExportCell bin =
                value ? Real((i - (velocity ? 24 : 0)) * scale / divisions) : Whole(i);
            t.rows.push_back({bin, Whole(Sim.Histogram[i])});
        }
    }
    ExportRow names;
    for (const std::string& name : t.columns)
        names.push_back(TextCell(name));
    t.heading.push_back(std::move(names));
    e.text = TabbedText(t);
    return e;
}

} // namespace velmox
