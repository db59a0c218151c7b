// The exports of the Data menu, built from the program-wide state: each as its table
// (written as SYLK for the clipboard and as CSV for files) and its plain text, with the
// block sizes the program sets aside for the two clipboard forms.
#pragma once

#include "export_table.h"

#include <cstdint>
#include <string>

namespace velmox {

struct Export {
    ExportTable table;
    std::string text; // the plain-text form
    // The block sizes estimated for each form from the counts; a text longer than its
    // estimate gets a block as large as it needs (export_block.h). 0: from the text alone.
    std::uint32_t textEstimate = 0;
    std::uint32_t sylkEstimate = 0;
    // Whether the clipboard's 65000-byte limit applies; the exit times take any size.
    bool limited = true;
};

// ExportFormat 1 (the clipboard format CF_TEXT) is plain text; any other value is SYLK.
inline bool IsPlainTextFormat(int exportFormat) {
    return exportFormat == 1;
}
// The bytes of the form ExportFormat selects, and its estimated block size.
std::string ExportBytes(const Export& exported, int exportFormat);
std::uint32_t ExportEstimate(const Export& exported, int exportFormat);

// Distance covered and collisions of every live molecule since MFP data were last cleared.
Export MfpDataExport();
// The completed free paths of the tagged molecule (the one being gathered is left out).
Export TagHistoryExport();
// The molecules in the sample box, per species with two species and in total with one;
// stores the counts in SampleCountOne and SampleCountTwo whether or not a box exists.
// Without a box: "Sample region undefined".
Export SampleCountExport();
// The ticks at which molecules left through the tube, in the order they left.
Export ExitTimesExport();
// Every live molecule inside the sample box: index, species, x, height above the floor,
// vx, vy (positive upwards) and speed, below a heading with the time and the box.
// Without a box: "Sample region undefined", as the count.
Export FullDumpExport();

} // namespace velmox
