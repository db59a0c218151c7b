// The settings files seen from the program: reading them at start-up, the default
// colours, and writing the work directory, with the boxes that report failures.
#pragma once

#include "shell/platform/types.h"

#include <string_view>

namespace velmox {

// Start-up: the colour table from "velmox.clr", or the defaults (written to the file)
// when it cannot be opened.
void ReadColoursAtStartUp();
// Start-up: WorkDir from "velmox.dir", empty when the file cannot be opened.
void ReadWorkDirAtStartUp();

// The default colours: the table, the molecule images and the box, and the file.
void DefaultColours();

// Takes the text of the work-directory field into WorkDir and writes "velmox.dir";
// a failure is reported in a box owned by the dialog.
void WriteWorkDir(platform::WindowHandle dialog, std::string_view text);

} // namespace velmox
