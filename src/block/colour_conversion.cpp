#include "block/colour_conversion.h"

#include "block/grey_image.h"

#include <algorithm>

namespace block {

namespace {

// The formulas' weights are exact in millionths.
constexpr std::int64_t kMillion = 1'000'000;

// value / 10^6 rounded with halves up, kept within 0..255. Floor division,
// so that negative sums round up at their halves too.
std::uint8_t RoundedMillionths(std::int64_t value)
{
    const std::int64_t shifted = value + kMillion / 2;
    std::int64_t whole = shifted / kMillion;
    if (shifted % kMillion < 0)
        --whole;
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(whole, 0, 255));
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

Rgb RgbOf(std::uint8_t y, std::uint8_t cb, std::uint8_t cr)
{
    const std::int64_t luma = kMillion * y;
    const std::int64_t blue = static_cast<std::int64_t>(cb) - 128;
    const std::int64_t red = static_cast<std::int64_t>(cr) - 128;
    return {RoundedMillionths(luma + 1402000 * red), RoundedMillionths(luma - 344136 * blue - 714136 * red),
            RoundedMillionths(luma + 1772000 * blue)};
}

} // namespace block
