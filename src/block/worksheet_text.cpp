/*
 * Turns a block's grids and a picture's figures into lines of text. The grid texts all pass
 * through Lines, which puts a formatter's output for each value between the separators.
 * CoefficientTexts, BitsPerPixelText and BlockRmsText first round to a whole count of the last
 * decimal place and only then divide and format, so the final formatting has no half left to
 * decide. FiguresText joins the picture's figures.
 */
#include "block/worksheet_text.h"

#include "block/dct_2d.h"
#include "dct/exact_rounding.h"
#include "dct/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace block {

namespace {

constexpr int kCoefficientDecimals = 4;
constexpr int kPsnrDecimals = 2;
// BitsPerPixelText rounds to thousandths itself, so this has to stay in step with its 8000 and its
// 1000.0; kRmsDecimals is tied to the hundredths of BlockRmsText in the same way.
constexpr int kBitsPerPixelDecimals = 3;
constexpr int kRmsDecimals = 2;

std::string WholeNumber(std::int64_t value)
{
    // Room for the longest 64-bit value, 19 digits and a sign; to_chars adds no terminating zero,
    // so the string is cut at end.
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{})
        throw std::length_error("number too long to format");
    return std::string(buffer, end);
}

// Values in a row separated by tabs, rows ended by "\n", perLine values a row.
template <typename Grid, typename Format>
std::string Lines(const Grid& values, std::size_t perLine, Format format)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += format(values[i]);
        // With perLine 8, i = 7 ends the first row. The text ends with a line break only when the
        // number of values is a multiple of perLine, which must not be 0.
        text += (i + 1) % perLine == 0 ? '\n' : '\t';
    }
    return text;
}

constexpr auto kSide = static_cast<std::size_t>(kBlockSide);

} // namespace

std::string BlockSamplesText(const PixelBlock& samples)
{
    return Lines(samples, kSide, [](std::uint8_t value) { return WholeNumber(value); });
}

std::string BlockCoefficientsText(const CoefficientGrid& coefficients)
{
    // Formats the computed doubles as they are; only CoefficientTexts settles halves by the exact
    // coefficient.
    return Lines(coefficients, kSide, [](double value) { return dct::FormatFixed(value, kCoefficientDecimals); });
}

std::string BlockLevelsText(const LevelGrid& levels)
{
    return Lines(levels, kSide, [](int value) { return WholeNumber(value); });
}

std::string ZigZagText(const ZigZagLevels& sequence)
{
    return Lines(sequence, sequence.size(), [](int value) { return WholeNumber(value); });
}

std::array<std::string, dct::kBlockCells> CoefficientTexts(const PixelBlock& pixels, int decimals)
{
    // Checked before scale is formed, which keeps scale between 1 and 10000.
    if (decimals < 0 || decimals > 4)
        throw std::invalid_argument("coefficients are shown with 0 to 4 decimals");
    const CoefficientGrid coefficients = ForwardDCT2D(pixels);
    std::array<std::int64_t, dct::kBlockCells> shifted{};
    // Centred on 0 and kept as whole numbers, so the exact sum below starts from values without
    // rounding error.
    for (std::size_t i = 0; i < shifted.size(); ++i)
        shifted[i] = pixels[i] - 128;
    const double scale = std::pow(10.0, decimals);
    // The coefficient lies within 2^-35 of the computed one (as the levels'
    // bound says), the scaled one within 2^-35 scale and one more rounding.
    const double bound = std::ldexp(scale, -34);
    std::array<std::string, dct::kBlockCells> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // C scale against odd / 2: 16 C * 2 scale against 16 odd.
        const double units = dct::RoundHalfAwayExactly(coefficients[i] * scale, bound, [&](std::int64_t odd) {
            const auto v = static_cast<int>(i) / kBlockSide;
            const auto u = static_cast<int>(i) % kBlockSide;
            // Both sides are multiplied out to avoid fractions. For C = 0.25 at one decimal, scale
            // is 10 and the half in question is 5 / 2: 16 * 0.25 * 20 = 80 equals 16 * 5, a true
            // tie, which goes away from zero to 3 units, or 0.3.
            const dct::ExactCosineSum twice = SixteenTimesTransformed(shifted, v, u, false).Exact() *
                                         dct::ExactCosineSum(std::array<dct::BigInteger, 8>{dct::BigInteger(2 * static_cast<std::int64_t>(scale))});
            return twice.CompareWith(dct::BigInteger(16 * odd));
        });
        // The comparison also holds for -0.0, so the sign of a zero comes from the computed
        // coefficient alone: -0.04 at one decimal becomes -0.0.
        texts[i] = dct::FormatFixed(units == 0.0 ? std::copysign(0.0, coefficients[i]) : units / scale, decimals);
    }
    return texts;
}

std::string BitsPerPixelText(std::uint64_t bytes, std::uint64_t pixels)
{
    if (pixels == 0)
        throw std::invalid_argument("a picture without pixels has no figures");
    // 8000 bytes / pixels thousandths, the half rounded up; no file of a
    // picture a JPEG file can hold comes near 64 bits here.
    const std::uint64_t thousandths = (2 * 8000 * bytes + pixels) / (2 * pixels);
    // For 1000 bytes and 3000 pixels, 16003000 / 6000 gives 2667 thousandths, hence 2.667.
    return dct::FormatFixed(static_cast<double>(thousandths) / 1000.0, kBitsPerPixelDecimals);
}

std::string BlockRmsText(const BlockErrors& errors)
{
    // The RMS error is sqrt(squares) / 8, so its hundredths round to
    // floor((25 sqrt(squares) + 1) / 2) = (floor(sqrt(625 squares)) + 1) / 2.
    std::uint64_t squares = 0;
    for (const int difference : errors.Difference)
        squares += static_cast<std::uint64_t>(difference * difference);
    const std::uint64_t scaled = 625 * squares;
    // Only an estimate, since the double square root is rounded; the two loops below move it until
    // root is the exact floor.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(scaled)));
    while (root * root > scaled)
        --root;
    while ((root + 1) * (root + 1) <= scaled)
        ++root;
    // A squares sum of 1 gives scaled 625, root 25 and 26 / 2 = 13 hundredths, hence 0.13.
    return dct::FormatFixed(static_cast<double>((root + 1) / 2) / 100.0, kRmsDecimals);
}

std::string PsnrText(double psnr)
{
    return std::isinf(psnr) ? "inf" : dct::FormatFixed(psnr, kPsnrDecimals);
}

std::string FiguresText(const ImageResult& result, std::size_t jpegBytes, std::size_t libjpegBytes)
{
    // A negative side counts as 0 before the cast, which would otherwise turn it into a huge
    // unsigned number and slip past the check for no pixels.
    const auto pixels = static_cast<std::uint64_t>(std::max(result.Rebuilt.Width, 0)) *
                        static_cast<std::uint64_t>(std::max(result.Rebuilt.Height, 0));
    if (pixels == 0)
        throw std::invalid_argument("a picture without pixels has no figures");
    return "psnr\t" + PsnrText(result.Psnr) + "\n"
        + "nonzero\t" + WholeNumber(result.NonZeroLevels) + "\n"
        + "bytes\t" + WholeNumber(static_cast<std::int64_t>(jpegBytes)) + "\n"
        + "bits-per-pixel\t" + BitsPerPixelText(jpegBytes, pixels) + "\n"
        + "libjpeg-bytes\t" + WholeNumber(static_cast<std::int64_t>(libjpegBytes)) + "\n";
}

} // namespace block
