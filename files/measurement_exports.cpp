// The four exports with fixed layouts: mean-free-path data, the tagged molecule's
// history, the sample box count and the exit times.
#include "exports.h"

#include "export_forms.h"

#include "core/sample_box.h"
#include "core/sim_state.h"
#include "core/species.h"

#include <algorithm>

namespace velmox {

namespace {

long TimeValue() {
    return static_cast<long>(Sim.Time);
}

// The "Time:" row of the spreadsheet form, and the time as a CSV column.
ExportRow TimeRow(const char* label) {
    return {TextCell(label), NumberCell(Formatted("%ld", TimeValue())), TextCell("ticks")};
}
void AddTimeConstant(ExportTable& table) {
    table.constants.emplace_back("Time (ticks)", NumberCell(Formatted("%ld", TimeValue())));
}

// An exit time: the tick kept in X, truncated toward zero to 32 bits.
long ExitTick(double x) {
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return 2147483647L;
    if (x <= -2147483648.0) return -2147483647L - 1;
    return static_cast<long>(static_cast<std::int32_t>(x));
}

} // namespace

std::string ExportBytes(const Export& exported, int exportFormat) {
    return IsPlainTextFormat(exportFormat) ? exported.text : SylkText(exported.table);
}

std::uint32_t ExportEstimate(const Export& exported, int exportFormat) {
    return IsPlainTextFormat(exportFormat) ? exported.textEstimate : exported.sylkEstimate;
}

Export MfpDataExport() {
    const int n = LiveCount();
    Export e;
    e.textEstimate = static_cast<std::uint32_t>(25 * n + 200);
    e.sylkEstimate = static_cast<std::uint32_t>(60 * n + 300);
    AppendFormatted(e.text, "Mean Free Path Data: Time %ld ticks\r\nDistance\tCollisions\r\n",
                    TimeValue());
    ExportTable& t = e.table;
    t.heading = {{TextCell("Mean Free Path Data:")},
                 TimeRow("Time"),
                 {TextCell("Distance"), TextCell("Collisions")}};
    t.columns = {"Distance", "Collisions"};
    AddTimeConstant(t);
    t.rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double distance = Mol.MfpDistance[i];
        const int collisions = Mol.MfpCollisions[i];
        AppendFormatted(e.text, "%10.4f %6d\r\n", distance, collisions);
        t.rows.push_back(
            {NumberCell(Formatted("%10.4f", distance)), NumberCell(Formatted("%6d", collisions))});
    }
    return e;
}

Export TagHistoryExport() {
    const int c = std::clamp<int>(Sim.TagCollisionCount, 0, TagHistorySize);
    Export e;
    e.textEstimate = 3800;
    e.sylkEstimate = 7550;
    AppendFormatted(e.text, "Distance between Tagged molecule Collisions:\r\nTime %ld ticks\r\n",
                    TimeValue());
    ExportTable& t = e.table;
    t.heading = {{TextCell("Distance between Tagged molecule Collisions:")}, TimeRow("Time:")};
    if (c == 0) {
        e.text += "No Collisions yet\r\n";
        t.heading.push_back({TextCell("No Collisions yet")});
    } else {
        AppendFormatted(e.text, "%d Collisions so far\r\n", c);
        t.heading.push_back({NumberCell(Formatted("%d", c)), TextCell("Collisions so far")});
    }
    t.columns = {"Distance"};
    AddTimeConstant(t);
    for (int j = 0; j < c; ++j) {
        AppendFormatted(e.text, "%10.4f\r\n", Sim.TagHistory[j]);
        t.rows.push_back({NumberCell(Formatted("%10.4f", Sim.TagHistory[j]))});
    }
    return e;
}

Export SampleCountExport() {
    int one = 0;
    int two = 0;
    CountSampleBox(one, two);
    Sim.SampleCountOne = static_cast<std::int16_t>(one);
    Sim.SampleCountTwo = static_cast<std::int16_t>(two);

    Export e;
    e.textEstimate = 200;
    e.sylkEstimate = 500;
    ExportTable& t = e.table;
    if (Sim.SampleBoxDefined == 0) {
        e.text = "Sample region undefined";
        t.heading = {{TextCell("Sample region undefined")}};
        return e;
    }
    t.heading = {{TextCell("Sample box count.")}, TimeRow("Time:")};
    t.columns = {"Count", "Molecules"};
    AddTimeConstant(t);
    if (Sim.TwoSpecies != 0) {
        AppendFormatted(e.text,
                        "%d type 1 molecules and\r\n%d type 2 molecules in sample box\r\n"
                        "Time %ld ticks\r\n",
                        Sim.SampleCountOne, Sim.SampleCountTwo, TimeValue());
        t.rows = {{NumberCell(Formatted("%d", Sim.SampleCountOne)), TextCell("type 1 molecules")},
                  {NumberCell(Formatted("%d", Sim.SampleCountTwo)), TextCell("type 2 molecules")}};
    } else {
        const int total = Sim.SampleCountOne + Sim.SampleCountTwo;
        AppendFormatted(e.text, "%d molecules in sample box\r\nTime %ld ticks\r\n", total,
                        TimeValue());
        t.rows = {{NumberCell(Formatted("%d", total)), TextCell("molecules in sample box")}};
    }
    return e;
}

Export ExitTimesExport() {
    // Molecules that left sit from MoleculeCount to ConfiguredCount - 1, the first one
    // to leave at the highest index.
    const int configured = std::clamp<int>(Sim.ConfiguredCount, 0, MaxMolecules);
    const int live = std::clamp<int>(Sim.MoleculeCount, 0, configured);
    const int lost = configured - live;
    Export e;
    e.textEstimate = static_cast<std::uint32_t>(8 * lost + 100);
    e.sylkEstimate = static_cast<std::uint32_t>(20 * lost + 100);
    e.limited = false;
    ExportTable& t = e.table;
    t.columns = {"Exit time (ticks)"};
    if (lost == 0) {
        e.text = "No molecules lost yet\r";
        t.heading = {{TextCell("No molecules lost yet")}};
        return e;
    }
    e.text = "Times (ticks) at which molecules lost from tube\r";
    t.heading = {{TextCell("Times (ticks) at which molecules lost from tube")}};
    for (int i = configured - 1; i >= live; --i) {
        const long tick = ExitTick(Mol.X[i]);
        AppendFormatted(e.text, "%ld\r", tick);
        t.rows.push_back({NumberCell(Formatted("%ld", tick))});
    }
    return e;
}

} // namespace velmox
