/*
 * Writes a finished pass's figures as lines of text, working out ratios and shares in whole
 * numbers so that no floating point touches their rounding. Only the size of the rebuilt picture
 * is read, so one without pixels will do.
 */
#include "block/colour_figures_text.h"

#include "block/worksheet_text.h"

#include <cstdint>
#include <stdexcept>

namespace block {

std::string HundredthsText(std::uint64_t part, std::uint64_t whole)
{
    // Adding whole to the doubled numerator is adding a half before the division cuts down: 1 of 8
    // gives 208 / 16 = 13, so 0.13 for 0.125.
    const std::uint64_t hundredths = (200 * part + whole) / (2 * whole);
    const std::uint64_t cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

std::string ColourFiguresText(const ColourResult& result, std::size_t jpegBytes, std::size_t libjpegBytes)
{
    const auto pixels = static_cast<std::uint64_t>(result.Rebuilt.Width) * static_cast<std::uint64_t>(result.Rebuilt.Height);
    if (pixels == 0 || jpegBytes == 0)
        throw std::invalid_argument("a picture without pixels has no figures");
    const auto scan = static_cast<std::uint64_t>(result.ScanBits());
    std::string text = "psnr\t" + PsnrText(result.Psnr) + "\n" + "psnr-y\t" + PsnrText(result.PsnrY) + "\n"
        + "nonzero\t" + std::to_string(result.NonZeroLevels) + "\n" + "bytes\t" + std::to_string(jpegBytes) + "\n"
        + "bits-per-pixel\t" + BitsPerPixelText(jpegBytes, pixels) + "\n"
        + "ratio-to-rgb\t" + HundredthsText(3 * pixels, jpegBytes) + "\n";
    const char* const names[] = {"y", "cb", "cr"};
    for (std::size_t c = 0; c < 3; ++c)
        text += std::string("bits-") + names[c] + "\t" + std::to_string(result.Bits[c]) + "\n";
    // Each share is rounded on its own, so three equal ones read 33.33 and add up to 99.99. A scan
    // of no bits gets a dash, as it cannot be divided by.
    for (std::size_t c = 0; c < 3; ++c)
        text += std::string("share-") + names[c] + "\t"
            + (scan == 0 ? std::string("-") : HundredthsText(100 * static_cast<std::uint64_t>(result.Bits[c]), scan)) + "\n";
    return text + "libjpeg-bytes\t" + std::to_string(libjpegBytes) + "\n";
}

} // namespace block
