#include "shell/platform/detail/xor_images.h"

#include "shell/platform/detail/gdi_objects.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace velmox::platform::detail {

namespace {

// The fast path knows, for every even side up to 40 (the molecule images, 2 r), a
// round shape: the part of each row from its first to its last pixel that the disc
// inscribed in the square may cover, with a pixel to spare. An image whose pixels
// outside that shape are all black takes the fast path: exclusive-or with black
// changes nothing, so leaving those pixels out gives the same result.
constexpr int MaxSide = 40;

struct RowSpan {
    int first = 0, width = 0;
};

constexpr RowSpan DiscRow(int side, int y) {
    // Pixel (x, y) is in when its centre lies within the circle widened by one pixel:
    // u^2 + v^2 <= (side + 2)^2 with u = 2 x + 1 - side, v = 2 y + 1 - side.
    const int v = 2 * y + 1 - side;
    const int room = (side + 2) * (side + 2) - v * v;
    int first = 0;
    while (first < side && (2 * first + 1 - side) * (2 * first + 1 - side) > room)
        ++first;
    return {first, std::max(side - 2 * first, 0)};
}

template <int Side>
constexpr std::array<RowSpan, Side> DiscRows() {
    std::array<RowSpan, Side> rows{};
    for (int y = 0; y < Side; ++y)
        rows[static_cast<std::size_t>(y)] = DiscRow(Side, y);
    return rows;
}

template <int Side>
inline constexpr std::array<RowSpan, Side> Disc = DiscRows<Side>();

// Pixels as one value of the processor's vector registers.
typedef std::uint32_t EightPixels __attribute__((vector_size(32)));
typedef std::uint32_t FourPixels __attribute__((vector_size(16)));

template <class Piece>
[[gnu::always_inline]] inline void XorPiece(Pixel* d, const Pixel* s) {
    Piece a, b;
    std::memcpy(&a, d, sizeof a);
    std::memcpy(&b, s, sizeof b);
    a ^= b;
    std::memcpy(d, &a, sizeof a);
}

// `Width` pixels from the start of d and s, in pieces of Lanes (8 or 4), then 4, 2, 1.
template <int Lanes, int Width>
[[gnu::always_inline]] inline void XorRun(Pixel* d, const Pixel* s) {
    if constexpr (Width >= Lanes) {
        XorPiece<std::conditional_t<Lanes == 8, EightPixels, FourPixels>>(d, s);
        XorRun<Lanes, Width - Lanes>(d + Lanes, s + Lanes);
    } else if constexpr (Width >= 4) {
        XorPiece<FourPixels>(d, s);
        XorRun<Lanes, Width - 4>(d + 4, s + 4);
    } else if constexpr (Width >= 2) {
        XorPiece<std::uint64_t>(d, s);
        XorRun<Lanes, Width - 2>(d + 2, s + 2);
    } else if constexpr (Width == 1) {
        XorPiece<std::uint32_t>(d, s);
    }
}

template <int Lanes, int Side, int... Row>
[[gnu::always_inline]] inline void XorDiscRows(Pixel* d, std::ptrdiff_t stride, const Pixel* s,
                                               std::integer_sequence<int, Row...>) {
    (XorRun<Lanes, Disc<Side>[Row].width>(d + Row * stride + Disc<Side>[Row].first,
                                          s + Row * Side + Disc<Side>[Row].first),
     ...);
}

// One image of the shape of `Side`, whole inside the destination, its top left at d.
using DiscXor = void (*)(Pixel* d, std::ptrdiff_t stride, const Pixel* s);

template <int Side>
void NarrowDisc(Pixel* d, std::ptrdiff_t stride, const Pixel* s) {
    XorDiscRows<4, Side>(d, stride, s, std::make_integer_sequence<int, Side>{});
}

#if defined(__x86_64__) || defined(__i386__)
template <int Side>
__attribute__((target("avx2"))) void WideDisc(Pixel* d, std::ptrdiff_t stride, const Pixel* s) {
    XorDiscRows<8, Side>(d, stride, s, std::make_integer_sequence<int, Side>{});
}
bool HasWidePieces() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}
#else
template <int Side>
void WideDisc(Pixel* d, std::ptrdiff_t stride, const Pixel* s) {
    NarrowDisc<Side>(d, stride, s);
}
bool HasWidePieces() {
    return false;
}
#endif

// By side / 2, for sides 2 .. MaxSide.
template <int... Half>
constexpr auto NarrowDiscs(std::integer_sequence<int, Half...>) {
    return std::array<DiscXor, sizeof...(Half)>{NarrowDisc<2 * Half + 2>...};
}
template <int... Half>
constexpr auto WideDiscs(std::integer_sequence<int, Half...>) {
    return std::array<DiscXor, sizeof...(Half)>{WideDisc<2 * Half + 2>...};
}
constexpr auto NarrowByHalfSide = NarrowDiscs(std::make_integer_sequence<int, MaxSide / 2>{});
constexpr auto WideByHalfSide = WideDiscs(std::make_integer_sequence<int, MaxSide / 2>{});

bool Wide = true;

// The disc transfer of an image, or none when its shape is not known or it has pixels
// that are not black outside the shape.
template <int... Half>
bool InShape(const Surface& image, std::integer_sequence<int, Half...>) {
    const int side = image.width;
    const RowSpan* rows = nullptr;
    ((side == 2 * Half + 2 ? (rows = Disc<2 * Half + 2>.data(), 0) : 0), ...);
    if (rows == nullptr || image.height != side) return false;
    for (int y = 0; y < side; ++y) {
        const Pixel* row = image.Row(y);
        for (int x = 0; x < side; ++x)
            if (row[x] != 0 && (x < rows[y].first || x >= rows[y].first + rows[y].width))
                return false;
    }
    return true;
}

DiscXor DiscXorOf(const Surface& image, bool wide) {
    if (!InShape(image, std::make_integer_sequence<int, MaxSide / 2>{})) return nullptr;
    const auto k = static_cast<std::size_t>(image.width / 2 - 1);
    return wide ? WideByHalfSide[k] : NarrowByHalfSide[k];
}

} // namespace

void XorBitmapsOnto(Surface& dst, const BitmapAt* bitmaps, int count, Touched& touched) {
    // The shape of each distinct image, looked at once.
    const bool wide = Wide && HasWidePieces();
    constexpr int Known = 4;
    const BitmapObject* known[Known] = {};
    DiscXor discs[Known] = {};
    int distinct = 0;
    const BitmapObject* last = nullptr;
    DiscXor disc = nullptr;

    int left = dst.width, top = dst.height, right = 0, bottom = 0;
    for (int k = 0; k < count; ++k) {
        const BitmapAt& b = bitmaps[k];
        if (b.bitmap == nullptr) continue;
        const Surface& image = *b.bitmap->surface;
        if (&image == &dst) {
            // A bitmap of this very surface, transferred as BitBlt does.
            TransferBlock(dst, b.x, b.y, image.width, image.height, &image, 0, 0, Transfer::Invert,
                          touched);
            continue;
        }
        if (b.bitmap != last) {
            int at = 0;
            while (at < distinct && known[at] != b.bitmap)
                ++at;
            if (at < distinct) {
                disc = discs[at];
            } else {
                disc = DiscXorOf(image, wide);
                if (distinct < Known) {
                    known[distinct] = b.bitmap;
                    discs[distinct++] = disc;
                }
            }
            last = b.bitmap;
        }
        const int side = image.width;
        if (disc == nullptr || b.x < 0 || b.y < 0 || b.x > dst.width - side ||
            b.y > dst.height - side) {
            XorImage(dst, b.x, b.y, image, touched);
            continue;
        }
        disc(dst.Row(b.y) + b.x, dst.width, image.pixels.data());
        left = std::min(left, b.x);
        top = std::min(top, b.y);
        right = std::max(right, b.x + side);
        bottom = std::max(bottom, b.y + side);
    }
    if (right > left && bottom > top) touched.Add(left, top, right, bottom);
}

void UseWideBlocks(bool on) {
    Wide = on;
}

} // namespace velmox::platform::detail
