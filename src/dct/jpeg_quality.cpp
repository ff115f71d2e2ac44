/*
 * Turns a quality into a percentage and scales the luminance table by it, all in integer
 * arithmetic.
 */
#include "dct/jpeg_quality.h"

#include <algorithm>

namespace dct {

namespace {
constexpr int kLowestStep = 1;
constexpr int kHighestBaselineStep = 255;
constexpr int kScaleSwitch = 50;
} // namespace

int QualityScale(int quality)
{
    const int q = std::clamp(quality, kLowestQuality, kHighestQuality);
    // The clamp keeps q at least 1, so the division is defined; 49 gives 102, 50 gives 100.
    return q < kScaleSwitch ? 5000 / q : 200 - 2 * q;
}

int ScaledStep(int base, int quality)
{
    const long step = (static_cast<long>(base) * QualityScale(quality) + 50) / 100;
    // At quality 100 the scale is 0, so every step comes out 0 and is raised to 1.
    return static_cast<int>(std::clamp(step, static_cast<long>(kLowestStep), static_cast<long>(kHighestBaselineStep)));
}

std::array<int, kBlockCells> ScaledLuminanceTable(int quality)
{
    std::array<int, kBlockCells> table{};
    std::transform(kLuminanceTable.begin(), kLuminanceTable.end(), table.begin(),
        [quality](int base) { return ScaledStep(base, quality); });
    return table;
}

} // namespace dct
