#include "block/worksheet_text.h"

#include "dct/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kCoefficientDecimals = 4;
constexpr int kPsnrDecimals = 2;
constexpr int kBitsPerPixelDecimals = 3;

std::string WholeNumber(std::int64_t value)
{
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
    return Lines(coefficients, kSide, [](double value) { return FormatFixed(value, kCoefficientDecimals); });
}

std::string BlockLevelsText(const LevelGrid& levels)
{
    return Lines(levels, kSide, [](int value) { return WholeNumber(value); });
}

std::string ZigZagText(const ZigZagLevels& sequence)
{
    return Lines(sequence, sequence.size(), [](int value) { return WholeNumber(value); });
}

std::string FiguresText(const ImageResult& result, std::size_t jpegBytes, std::size_t libjpegBytes)
{
    const auto pixels = static_cast<double>(result.Rebuilt.Width) * result.Rebuilt.Height;
    if (!(pixels > 0.0))
        throw std::invalid_argument("a picture without pixels has no figures");
    const std::string psnr = std::isinf(result.Psnr) ? "inf" : FormatFixed(result.Psnr, kPsnrDecimals);
    const double bitsPerPixel = static_cast<double>(jpegBytes) * 8.0 / pixels;
    return "psnr\t" + psnr + "\n"
        + "nonzero\t" + WholeNumber(result.NonZeroLevels) + "\n"
        + "bytes\t" + WholeNumber(static_cast<std::int64_t>(jpegBytes)) + "\n"
        + "bits-per-pixel\t" + FormatFixed(bitsPerPixel, kBitsPerPixelDecimals) + "\n"
        + "libjpeg-bytes\t" + WholeNumber(static_cast<std::int64_t>(libjpegBytes)) + "\n";
}
