#include "box_size.h"

#include "sim_state.h"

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

} // namespace velmox
