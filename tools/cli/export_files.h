// The Data menu's exports written to files: the same builders as the window program's
// clipboard exports, in the form --export-format asks for.
#pragma once

#include "run_options.h"

#include <string>

namespace velmox::cli {

// The export of the present state: the plain text or the SYLK that the window program
// would hand to the clipboard (the clipboard's size limit does not apply to a file),
// or the export's table as CSV.
std::string ExportFileBytes(ExportKind kind, ExportFileFormat format);

} // namespace velmox::cli
