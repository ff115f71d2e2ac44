/*
 * Turns a sum of squared errors into decibels, both for callers that gather the sum themselves and
 * for Psnr, which adds it up from two pictures of one size.
 */
#include "block/psnr.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace block {

namespace {
constexpr double kPeakSquared = 255.0 * 255.0;
} // namespace

double PsnrOf(std::uint64_t squaredErrors, std::uint64_t pixelCount)
{
    // Returning here also keeps both divisions below from dividing by 0.
    if (squaredErrors == 0 || pixelCount == 0)
        return std::numeric_limits<double>::infinity();
    // 64 pixels each off by 5 sum to 1600, a mean of 25, which gives about 34.15 dB.
    const double meanSquared = static_cast<double>(squaredErrors) / static_cast<double>(pixelCount);
    return 10.0 * std::log10(kPeakSquared / meanSquared);
}

double Psnr(const GreyImage& original, const GreyImage& rebuilt)
{
    CheckImage(original);
    CheckImage(rebuilt);
    if (original.Width != rebuilt.Width || original.Height != rebuilt.Height)
        throw std::invalid_argument("pictures of different sizes");
    std::uint64_t squares = 0;
    for (std::size_t i = 0; i < original.Pixels.size(); ++i) {
        const int difference = rebuilt.Pixels[i] - original.Pixels[i];
        squares += static_cast<std::uint64_t>(difference * difference);
    }
    return PsnrOf(squares, original.Pixels.size());
}

} // namespace block
