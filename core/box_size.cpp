#include "box_size.h"

#include "sim_state.h"

#include <algorithm>

namespace velmox {

void SetBoxSize(int width, int height) {
    Sim.ClientWidth = static_cast<std::int16_t>(width);
    Sim.ClientHeight = static_cast<std::int16_t>(height);
    Sim.WallX = static_cast<std::int16_t>(width / 2);
    Sim.WallPosition = Sim.WallX;
    Sim.HoleTop = static_cast<std::int16_t>(height / 2 - 10);
    Sim.HoleBottom = static_cast<std::int16_t>(height / 2 + 10);
    Sim.BoxSizeTaken = 1;
}

BoxResize BoxResizeAnswer(int width, int height) {
    if (width == Sim.ClientWidth && height == Sim.ClientHeight) return BoxResize::Unchanged;
    const int m = std::max<int>(Sim.InteractionRadiusOne, Sim.InteractionRadiusTwo);
    if (Sim.BoxSizeTaken != 0 && (width < 2 * m || height < 2 * m)) return BoxResize::Refused;
    return BoxResize::Accepted;
}

} // namespace velmox
