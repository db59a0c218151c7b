// The collision search of one molecule over the region mirror: the same pairs, in the
// same order and with the same arithmetic as the walk along the region lists.
#pragma once

#include "collisions.h"
#include "pair_response.h"
#include "region_mirror.h"
#include "sim_state.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmox {

namespace detail {

// Tells which of two gathered molecules touch molecule i: 0 < d2 <= C, with
// d2 = dx * dx + dy * dy, dx = xi - xj, dy = yi - yj, taken for both at once. d2 is never
// negative, d2 = 0 is refused, and i met as its own partner has d2 = 0 (or NaN, which
// no comparison admits). OneContact: C is the same for every partner.
template <bool OneContact>
class TouchTest {
  public:
    TouchTest(int i, const ContactTable& table)
        : with_(table.with[i >= table.twoFrom]), twoFrom_(table.twoFrom) {
#if defined(__SSE2__)
        x_ = _mm_set1_pd(Mol.X[i]);
        y_ = _mm_set1_pd(Mol.Y[i]);
        one_ = _mm_set1_pd(with_[0]);
#else
        x_ = Mol.X[i];
        y_ = Mol.Y[i];
#endif
    }

    // Bit 0 for j[0], bit 1 for j[1].
    std::uint64_t Pair(const std::int16_t* j) const {
#if defined(__SSE2__)
        const __m128d xj = _mm_loadh_pd(_mm_load_sd(&Mol.X[j[0]]), &Mol.X[j[1]]);
        const __m128d yj = _mm_loadh_pd(_mm_load_sd(&Mol.Y[j[0]]), &Mol.Y[j[1]]);
        const __m128d dx = _mm_sub_pd(x_, xj);
        const __m128d dy = _mm_sub_pd(y_, yj);
        const __m128d d2 = _mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy));
        const __m128d c = OneContact ? one_
                                     : _mm_loadh_pd(_mm_load_sd(&with_[j[0] >= twoFrom_]),
                                                    &with_[j[1] >= twoFrom_]);
        const __m128d touch = _mm_and_pd(_mm_cmplt_pd(_mm_setzero_pd(), d2), _mm_cmple_pd(d2, c));
        return static_cast<std::uint64_t>(_mm_movemask_pd(touch));
#else
        return One(j[0]) | One(j[1]) << 1;
#endif
    }

  private:
#if defined(__SSE2__)
    __m128d x_, y_, one_;
#else
    std::uint64_t One(int j) const {
        const double dx = x_ - Mol.X[j];
        const double dy = y_ - Mol.Y[j];
        const double d2 = dx * dx + dy * dy;
        const double c = OneContact ? with_[0] : with_[j >= twoFrom_];
        return (d2 > 0.0) & (d2 <= c);
    }
    double x_, y_;
#endif
    const double* with_;
    int twoFrom_;
};

// Bit k: block[k] touches molecule i, for the n molecules gathered. The first four are
// tested in any case, the next eight when there are more than four, the rest in pairs;
// places of the block from n on hold i itself.
template <bool OneContact>
inline std::uint64_t TouchingMask(int i, const ContactTable& table, const std::int16_t* block,
                                  int n) {
    const TouchTest<OneContact> test(i, table);
    std::uint64_t mask = test.Pair(block) | test.Pair(block + 2) << 2;
    if (n > 4) {
        mask |= test.Pair(block + 4) << 4 | test.Pair(block + 6) << 6 | test.Pair(block + 8) << 8 |
                test.Pair(block + 10) << 10;
        for (int k = 12; k < n; k += 2)
            mask |= test.Pair(block + k) << k;
    }
    return mask;
}

// Respond for species of equal masses, with no free paths to book, written without
// branches on whether the pair approaches or is of one species (either way is as
// likely): the velocity change of each rule is taken and the one that applies kept,
// bit for bit as Respond gives it. A pair that approaches so fast that the mixed rule
// could overflow (or with a NaN) goes to Respond.
inline void RespondEqualMasses(int i, int j, double dx, double dy, double d2, bool twoI, bool twoJ,
                               const PairRule& rule) {
    const double s = (Mol.Vx[j] * dx + Mol.Vy[j] * dy) - (Mol.Vx[i] * dx + Mol.Vy[i] * dy);
#if defined(__SSE2__)
    if (!(s <= 1e300)) {
        Respond(i, j, dx, dy, d2, twoI, twoJ, rule);
        return;
    }
    const __m128d d = _mm_set_pd(dy, dx);
    const __m128d sv = _mm_set1_pd(s);
    const __m128d d2v = _mm_set1_pd(d2);
    const __m128d oneSpecies = _mm_mul_pd(_mm_div_pd(sv, d2v), d); // f = s / d2, f dx, f dy
    const __m128d mixed = _mm_div_pd(_mm_mul_pd(sv, d), d2v);      // s dx / d2, s dy / d2
    const __m128d pick = _mm_castsi128_pd(_mm_set1_epi64x(-static_cast<long long>(twoI == twoJ)));
    const __m128d t = _mm_or_pd(_mm_and_pd(pick, oneSpecies), _mm_andnot_pd(pick, mixed));
    const __m128d vi = _mm_loadh_pd(_mm_load_sd(&Mol.Vx[i]), &Mol.Vy[i]);
    const __m128d vj = _mm_loadh_pd(_mm_load_sd(&Mol.Vx[j]), &Mol.Vy[j]);
    // A pair moving apart keeps its velocities.
    const __m128d apart = _mm_cmplt_pd(sv, _mm_setzero_pd());
    const __m128d ni = _mm_or_pd(_mm_and_pd(apart, vi), _mm_andnot_pd(apart, _mm_add_pd(vi, t)));
    const __m128d nj = _mm_or_pd(_mm_and_pd(apart, vj), _mm_andnot_pd(apart, _mm_sub_pd(vj, t)));
    _mm_store_sd(&Mol.Vx[i], ni);
    _mm_storeh_pd(&Mol.Vy[i], ni);
    _mm_store_sd(&Mol.Vx[j], nj);
    _mm_storeh_pd(&Mol.Vy[j], nj);
#else
    (void)s;
    Respond(i, j, dx, dy, d2, twoI, twoJ, rule);
#endif
}

} // namespace detail

// The block's molecules are gathered in the order of the walk, every distance is taken
// first (positions do not change during the search), then the touching ones are
// answered in that order.
[[gnu::always_inline]] inline void CollideMirrored(int i, const ContactTable& table,
                                                   const MirrorBlock& blocks, GridCell cell) {
    static_assert(GatherRoom >= 16);
    const auto self = static_cast<std::int16_t>(i);
    std::int16_t block[GatherRoom];
    // The gather writes no further than four places past its last molecule, so places 8
    // to 15 keep i wherever the gather does not reach them.
    for (int k = 8; k < 16; ++k)
        block[k] = self;
    if (blocks.Crowded()) {
        CollideWithNeighbours(i, table.distances, cell);
        return;
    }
    const int n = blocks.Gather(block);
    for (int k = n; k < n + 4; ++k)
        block[k] = self;
    std::uint64_t touching = table.oneContact ? detail::TouchingMask<true>(i, table, block, n)
                                              : detail::TouchingMask<false>(i, table, block, n);
    if (touching == 0) return;
    const bool twoI = i >= table.twoFrom;
    const double xi = Mol.X[i];
    const double yi = Mol.Y[i];
    if (table.rule.unitMass && !table.rule.book) {
        do {
            const int j = block[std::countr_zero(touching)];
            touching &= touching - 1;
            const double dx = xi - Mol.X[j];
            const double dy = yi - Mol.Y[j];
            detail::RespondEqualMasses(i, j, dx, dy, dx * dx + dy * dy, twoI, j >= table.twoFrom,
                                       table.rule);
        } while (touching != 0);
        return;
    }
    do {
        const int j = block[std::countr_zero(touching)];
        touching &= touching - 1;
        const double dx = xi - Mol.X[j];
        const double dy = yi - Mol.Y[j];
        Respond(i, j, dx, dy, dx * dx + dy * dy, twoI, j >= table.twoFrom, table.rule);
    } while (touching != 0);
}

} // namespace velmox
