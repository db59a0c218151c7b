// The exports of the Data menu and of the viewers written to files: the same builders as
// the window program's clipboard exports, in the form --export-format asks for.
#pragma once

#include "run_options.h"

#include <string>

namespace velmox::cli {

// The export of the present state: the plain text or the SYLK that the window program
// would hand to the clipboard (the clipboard's size limit does not apply to a file),
// or the export's table as CSV. The histogram is the first of options.histograms, as
// the Distribution Viewer shows it with Hold X off.
std::string ExportFileBytes(ExportKind kind, const RunOptions& options);

} // namespace velmox::cli
