// The one way a real coordinate becomes a pixel.
#pragma once

#include <limits>

namespace plot {

// Drops the fraction toward zero (12.9 gives 12, -39.5 gives -39). A value
// whose whole part lies beyond int is pinned to the nearer end of int instead:
// converting it directly would be undefined, and extreme samples on a tall
// paint box do produce such values. Pinned points still lie far outside any
// screen, so the visible part of a line towards them keeps its course. NaN,
// which no finite input yields, becomes 0 rather than anything undefined.
constexpr int TruncateToPixel(double value) noexcept
{
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    // Exact doubles: the first values whose whole part no longer fits.
    constexpr double kTooLow = static_cast<double>(kLowest) - 1.0;
    constexpr double kTooHigh = static_cast<double>(kHighest) + 1.0;

    if (value > kTooLow && value < kTooHigh)
        return static_cast<int>(value);
    if (value >= kTooHigh)
        return kHighest;
    if (value <= kTooLow)
        return kLowest;
    return 0;
}

} // namespace plot
