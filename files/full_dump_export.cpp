// The full dump of the sample box: one record per live molecule inside it.
#include "exports.h"

#include "export_forms.h"

#include "core/sim_state.h"
#include "core/species.h"
#include "measure/selection.h"

#include <cmath>

namespace velmox {

namespace {

ExportCell Whole(int value) {
    return NumberCell(Formatted("%d", value));
}
ExportCell Real(double value) {
    return NumberCell(Formatted("%.4f", value));
}

} // namespace

Export FullDumpExport() {
    Export e;
    ExportTable& t = e.table;
    if (Sim.SampleBoxDefined == 0) {
        e.text = "Sample region undefined";
        t.heading = {{TextCell("Sample region undefined")}};
        return e;
    }
    const SampleBoxRect& box = Sim.SampleBox;
    const long time = static_cast<long>(Sim.Time);
    t.heading = {{TextCell("Sample box full dump"), TextCell("Time:"),
                  NumberCell(Formatted("%ld", time)), TextCell("ticks"), TextCell("Upper left:"),
                  Whole(box.Left), Whole(box.Top), TextCell("Lower right:"),
                  Whole(box.Left + box.Width), Whole(box.Top + box.Height)}};
    t.columns = {"Index", "Species", "X", "Height", "Vx", "Vy", "Speed"};
    ExportRow names;
    for (const std::string& name : t.columns)
        names.push_back(TextCell(name));
    t.heading.push_back(std::move(names));
    t.constants.emplace_back("Time (ticks)", NumberCell(Formatted("%ld", time)));

    const int n = LiveCount();
    for (int i = 0; i < n; ++i) {
        if (!InSampleBox(i)) continue;
        const double vx = Mol.Vx[i];
        const double vy = Mol.Vy[i];
        // Heights and vertical velocities count upwards from the floor of the box; 0.0 -
        // keeps a molecule at rest from showing a negative zero.
        t.rows.push_back({Whole(i), Whole(IsSpeciesTwo(i) ? 2 : 1), Real(Mol.X[i]),
                          Real(Sim.ClientHeight - Mol.Y[i]), Real(vx), Real(0.0 - vy),
                          Real(std::sqrt(vx * vx + vy * vy))});
    }
    e.text = TabbedText(t);
    return e;
}

} // namespace velmox
