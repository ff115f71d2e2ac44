// The positions at which the rebuilt signal is drawn as a curve and written
// to the text file: 0, 0.1, 0.2, ... accumulated by adding 0.1 as a double,
// for as long as the position does not pass 7.
#pragma once

#include <array>

namespace dct {

inline constexpr double kCurveStep = 0.1;
inline constexpr double kLastCurvePosition = 7.0;
inline constexpr int kCurvePointCount = 71;

constexpr std::array<double, kCurvePointCount> CurvePositions()
{
    std::array<double, kCurvePointCount> positions{};
    double x = 0.0;
    for (double& position : positions) {
        position = x;
        x += kCurveStep;
    }
    return positions;
}

// The accumulated sum drifts; these pin down that it still yields 71 points.
static_assert(CurvePositions().back() <= kLastCurvePosition);
static_assert(CurvePositions().back() + kCurveStep > kLastCurvePosition);

} // namespace dct
