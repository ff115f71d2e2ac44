#include "block/block_rebuild.h"

#include "block/dct_2d.h"
#include "block/quantise.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double kLevelShift = 128.0;
} // namespace

PixelBlock RebuildBlock(const LevelGrid& levels, const StepTable& steps)
{
    const CoefficientGrid values = InverseDCT2D(Dequantise(levels, steps));
    PixelBlock pixels{};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Clamped before the conversion, so that no value, however far out,
        // is converted outside the byte's range.
        const double rounded = std::round(values[i] + kLevelShift);
        pixels[i] = static_cast<std::uint8_t>(std::clamp(rounded, 0.0, 255.0));
    }
    return pixels;
}

BlockErrors CompareBlocks(const PixelBlock& original, const PixelBlock& rebuilt)
{
    BlockErrors errors;
    int squares = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        const int difference = rebuilt[i] - original[i];
        errors.Difference[i] = difference;
        squares += difference * difference;
        errors.Largest = std::max(errors.Largest, std::abs(difference));
    }
    errors.Rms = std::sqrt(squares / static_cast<double>(kBlockCells));
    return errors;
}
