// The Functions of time viewer's export: the traces side by side, one row per sample.
#include "viewer_exports.h"

#include "export_forms.h"

#include "measure/traces.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velmox {

namespace {

// The column heading of trace t: "Red: Mean K-Energy (Two in sample box)".
std::string TraceHeading(int t) {
    const int code = Sim.TraceQuantity[t];
    std::string heading(TraceColourName(t));
    heading += ": ";
    heading += TraceQuantityName(code);
    if (QuantityUsesSpecies(code)) {
        heading += " (";
        heading += SpeciesSelectionText(Sim.TraceSpecies[t]);
        if (Sim.TraceSampleBox[t] != 0 && QuantityUsesSampleBox(code)) heading += " in sample box";
        heading += ')';
    }
    return heading;
}

// A point: a number, or the words for infinity and not-a-number as text, which a
// spreadsheet would not read as a number.
ExportCell Point(double value) {
    const std::string text = Formatted("%.10g", value);
    return std::isfinite(value) ? NumberCell(text) : TextCell(text);
}

} // namespace

Export TracesExport() {
    Export e;
    ExportTable& t = e.table;
    const long time = static_cast<long>(Sim.Time);
    t.heading = {{TextCell("Functions of time")},
                 {TextCell("Time:"), NumberCell(Formatted("%ld", time)), TextCell("ticks")}};

    std::vector<int> traces;
    std::vector<int> starts;
    int first = TraceLength;
    for (int k = 0; k < TraceCount; ++k) {
        const int code = Sim.TraceQuantity[k];
        const int start = std::clamp<int>(Sim.TraceStart[k], 0, TraceLength);
        if (code <= TraceNone || code >= TraceQuantityCount || start == TraceLength) continue;
        traces.push_back(k);
        starts.push_back(start);
        first = std::min(first, start);
    }
    if (traces.empty()) {
        t.heading.push_back({TextCell("No traces recorded")});
        e.text = TabbedText(t);
        return e;
    }

    t.columns = {"Tick"};
    for (const int k : traces)
        t.columns.push_back(TraceHeading(k));
    ExportRow names;
    for (const std::string& name : t.columns)
        names.push_back(TextCell(name));
    t.heading.push_back(std::move(names));

    t.rows.reserve(static_cast<std::size_t>(TraceLength - first));
    for (int j = first; j < TraceLength; ++j) {
        ExportRow row;
        row.reserve(traces.size() + 1);
        const std::optional<std::int32_t> tick = TraceSampleTime(j);
        row.push_back(tick ? NumberCell(Formatted("%ld", static_cast<long>(*tick))) : ExportCell{});
        for (std::size_t c = 0; c < traces.size(); ++c)
            row.push_back(j >= starts[c] ? Point(Mol.TraceStore[traces[c]][j]) : ExportCell{});
        t.rows.push_back(std::move(row));
    }
    e.text = TabbedText(t);
    return e;
}

} // namespace velmox
