/*
 * Starts from the counters' present values. When following, Observe adds each live slot's growth
 * to a 64-bit total; otherwise Total sums the raw counters and Observe just looks for negative
 * ones.
 */
#include "collision_tally.h"

#include "core/species.h"

namespace velmox::cli {

CollisionTally::CollisionTally(bool moleculesLeave) : follow_(!moleculesLeave) {
    for (int i = 0; i < MaxMolecules; ++i) {
        last_[i] = Mol.MfpCollisions[i];
        total_[i] = Mol.MfpCollisions[i];
    }
}

void CollisionTally::Observe() {
    const int n = LiveCount();
    for (int i = 0; i < n; ++i) {
        const std::int16_t now = Mol.MfpCollisions[i];
        if (follow_) {
            // From 32760 to -32766 the difference is -65526, which as 16 unsigned bits is 10.
            total_[i] += static_cast<std::uint16_t>(now - last_[i]);
            last_[i] = now;
        } else if (now < 0) {
            // Only a count past 32767 is negative; the next look always sees it.
            wrapped_ = true;
        }
    }
}

std::int64_t CollisionTally::Total() const {
    const int n = LiveCount();
    std::int64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += follow_ ? total_[i] : Mol.MfpCollisions[i];
    return sum;
}

} // namespace velmox::cli
