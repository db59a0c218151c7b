// Handles of the shell kept program-wide, beside the simulation state.
#pragma once

#include "shell/platform/types.h"

namespace velmox {

// The main window, whose client area is the box; none before it is created.
extern platform::WindowHandle MainWindow;

} // namespace velmox
