#include "shell/shell_state.h"

namespace velmox {

platform::WindowHandle MainWindow;

} // namespace velmox
