#include "plot/sample_drag.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace plot {

namespace {

constexpr double kLowestSample = std::numeric_limits<int>::min();
constexpr double kHighestSample = std::numeric_limits<int>::max();

int ClampToInt(double value)
{
    if (value <= kLowestSample)
        return std::numeric_limits<int>::min();
    if (value >= kHighestSample)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The middle of the real rows that truncate to row y: truncation toward zero
// gives row 0 the span from -1 to 1, and every other row the unit away from it.
double RowMiddle(int y)
{
    if (y > 0)
        return y + 0.5;
    if (y < 0)
        return y - 0.5;
    return 0.0;
}

std::int64_t RowDistance(const PlotGeometry& plot, int value, int y)
{
    return std::llabs(static_cast<std::int64_t>(plot.Row(value)) - y);
}

} // namespace

std::optional<int> SampleDotAt(const PlotGeometry& plot, const dct::SampleBlock& samples, int x, int y)
{
    constexpr double kReach = kSampleDotRadius + kDotGrabSlack;
    std::optional<int> nearest;
    double nearestDistance = kReach * kReach;
    for (int i = 0; i < dct::kBlockLength; ++i) {
        const double dx = static_cast<double>(plot.Column(i)) - x;
        const double dy = static_cast<double>(plot.Row(samples[static_cast<std::size_t>(i)])) - y;
        const double distance = dx * dx + dy * dy;
        if (distance <= nearestDistance && (!nearest || distance < nearestDistance)) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int SampleForRow(const PlotGeometry& plot, int y, int current)
{
    if (!plot.HasValueAxis())
        return current;
    const double middle = plot.ValueAt(RowMiddle(y));
    // The whole numbers beside the middle decide: truncation makes rows of
    // unequal share, and on a tall box some rows hold no whole number at all.
    const int guess = ClampToInt(std::round(middle));
    int best = guess;
    for (const int candidate : {ClampToInt(guess - 1.0), ClampToInt(guess + 1.0)}) {
        const std::int64_t distance = RowDistance(plot, candidate, y);
        const std::int64_t bestDistance = RowDistance(plot, best, y);
        if (distance < bestDistance ||
            (distance == bestDistance && std::abs(candidate - middle) < std::abs(best - middle)))
            best = candidate;
    }
    return best;
}

} // namespace plot
