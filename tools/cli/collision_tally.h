// The total of the molecules' mean-free-path collision counts. Each count is a 16-bit
// counter in the program-wide state, so a molecule of a dense gas passes 32767 within a
// few ten thousand ticks; the tally follows the counters past that.
#pragma once

#include "core/sim_state.h"

#include <array>
#include <cstdint>

namespace velmox::cli {

class CollisionTally {
  public:
    // Least often the counters must be looked at: a count grows by at most 2 x 999 in a
    // tick (every other molecule meets it at most once from each side), so by less
    // than 32768 in this many ticks, and each growth can be read off modulo 65536.
    static constexpr std::int64_t ObserveEvery = 16;

    // Starts from the counters as they are. With `moleculesLeave` (a tube without
    // recirculation) the last molecule moves into a leaving one's slot, which a
    // per-slot tally cannot follow; the counters are then only watched for wrapping.
    explicit CollisionTally(bool moleculesLeave);

    // Reads the counters; call at least every ObserveEvery ticks.
    void Observe();

    // Collisions counted by the live molecules.
    std::int64_t Total() const;
    // True when a counter wrapped in a run in which molecules leave: Total is then wrong.
    bool Lost() const { return wrapped_; }

  private:
    bool follow_;
    bool wrapped_ = false;
    std::array<std::int64_t, MaxMolecules> total_{};
    std::array<std::int16_t, MaxMolecules> last_{};
};

} // namespace velmox::cli
