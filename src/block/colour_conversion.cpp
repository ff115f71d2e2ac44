#include "block/colour_conversion.h"

#include "block/grey_image.h"

#include <algorithm>

namespace block {

namespace {

// The formulas' weights are exact in millionths.
constexpr std::int64_t kMillion = 1'000'000;

// value / 10^6 rounded with halves up. Floor division, so that negative
// sums round up at their halves too.
std::int64_t NearestMillionths(std::int64_t value)
{
    const std::int64_t shifted = value + kMillion / 2;
    std::int64_t whole = shifted / kMillion;
    if (shifted % kMillion < 0)
        --whole;
    return whole;
}

// The same, kept within 0..255.
std::uint8_t RoundedMillionths(std::int64_t value)
{
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(NearestMillionths(value), 0, 255));
}

} // namespace

YCbCr YCbCrOf(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    const std::int64_t red = r;
    const std::int64_t green = g;
    const std::int64_t blue = b;
    constexpr std::int64_t offset = 128 * kMillion;
    return {GreyOf(r, g, b), RoundedMillionths(-168736 * red - 331264 * green + 500000 * blue + offset),
            RoundedMillionths(500000 * red - 418688 * green - 81312 * blue + offset)};
}

ColourOffsets OffsetsOf(std::uint8_t cb, std::uint8_t cr)
{
    const std::int64_t blue = static_cast<std::int64_t>(cb) - 128;
    const std::int64_t red = static_cast<std::int64_t>(cr) - 128;
    // Each within +-227: ints hold them.
    return {static_cast<int>(NearestMillionths(1402000 * red)),
            static_cast<int>(NearestMillionths(-344136 * blue - 714136 * red)),
            static_cast<int>(NearestMillionths(1772000 * blue))};
}

Rgb RgbOf(std::uint8_t y, std::uint8_t cb, std::uint8_t cr)
{
    const ColourOffsets offsets = OffsetsOf(cb, cr);
    return {WithOffset(y, offsets.R), WithOffset(y, offsets.G), WithOffset(y, offsets.B)};
}

} // namespace block
