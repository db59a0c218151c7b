// The commands that open the measurement viewers.
#include "measure/viewers/viewers.h"
#include "shell/command_ids.h"
#include "shell/menu_commands.h"

namespace velmox {

bool HandleViewerCommand(int command) {
    switch (command) {
    case command::Distributions:
        OpenDistViewer();
        return true;
    case command::Pressure:
        OpenPressureInfo();
        return true;
    case command::Entropy:
        OpenEntropyInfo();
        return true;
    case command::FunctionsOfTime:
        OpenTimeViewer();
        return true;
    default:
        return false;
    }
}

} // namespace velmox
