#include "core/commands/mouse_effects.h"

#include "core/free_path.h"
#include "core/sim_state.h"

#include <algorithm>

namespace velmox {

void SizeHoleAt(int x, int y) {
    const int height = Sim.ClientHeight;
    if (y > height / 2) {
        Sim.HoleBottom = static_cast<std::int16_t>(y >= height ? height : y);
        Sim.HoleTop = static_cast<std::int16_t>(height - Sim.HoleBottom);
    } else {
        Sim.HoleTop = static_cast<std::int16_t>(y <= 0 ? 0 : y);
        Sim.HoleBottom = static_cast<std::int16_t>(height - Sim.HoleTop);
    }
    PlaceWallAt(x);
}

void PlaceWallAt(int x) {
    const int margin = 4 * std::max<int>(Sim.InteractionRadiusOne, Sim.InteractionRadiusTwo);
    if (x < margin) return;
    const int wall = std::min(x, Sim.ClientWidth - margin);
    if (wall < margin) return;
    Sim.WallX = static_cast<std::int16_t>(wall);
    Sim.WallPosition = wall;
}

bool PickTaggedMolecule(int hit) {
    const bool changed = hit >= 0 && hit < MaxMolecules && hit != Sim.TaggedMolecule;
    if (changed) Sim.TaggedMolecule = static_cast<std::int16_t>(hit);
    ClearTagHistory();
    return changed;
}

void EndSampleBoxEditing() {
    Sim.SampleBoxEditing = 0;
    Sim.SampleBoxDefined = 1;
    SampleBoxRect& box = Sim.SampleBox;
    if (box.Width < 0) {
        box.Left = static_cast<std::int16_t>(box.Left + box.Width);
        box.Width = static_cast<std::int16_t>(-box.Width);
    }
    if (box.Height < 0) {
        box.Top = static_cast<std::int16_t>(box.Top + box.Height);
        box.Height = static_cast<std::int16_t>(-box.Height);
    }
}

} // namespace velmox
