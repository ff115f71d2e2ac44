/*
 * Checks the text report of a colour result, a name, a tab and a value on each line. The results
 * are filled in by hand instead of coming from a pass, so each quotient is known exactly and can
 * be set right on a rounding boundary.
 */
#include "block/colour_figures_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

block::ColourResult ResultOf(int width, int height, std::array<std::int64_t, 3> bits)
{
    block::ColourResult result;
    result.Rebuilt = block::BlankColourImage(width, height);
    result.Psnr = 31.255;
    result.PsnrY = std::numeric_limits<double>::infinity();
    result.NonZeroLevels = 12;
    result.Bits = bits;
    return result;
}

TEST(ColourFiguresText, ListsEveryFigureInOrder)
{
    // 100 pixels are 300 bytes of RGB: 300 / 125 = 2.40, 125 * 8 / 100 = 10.000 bits per pixel,
    // and 700 of 1000 bits are 70.00 %.
    EXPECT_EQ(block::ColourFiguresText(ResultOf(10, 10, {700, 200, 100}), 125, 130),
        "psnr\t31.25\npsnr-y\tinf\nnonzero\t12\nbytes\t125\nbits-per-pixel\t10.000\nratio-to-rgb\t2.40\n"
        "bits-y\t700\nbits-cb\t200\nbits-cr\t100\nshare-y\t70.00\nshare-cb\t20.00\nshare-cr\t10.00\n"
        "libjpeg-bytes\t130\n");
}

// Shares and the ratio are rounded as their exact values are, halves up.
TEST(ColourFiguresText, RoundsSharesAndTheRatioExactly)
{
    // Each share is rounded on its own, so those of the first case add up to 100.01.
    const struct {
        int pixels;
        std::size_t bytes;
        std::array<std::int64_t, 3> bits;
        const char* ratio;
        const char* shareY;
        const char* shareCb;
    } cases[] = {
        {1, 600, {1, 19999, 0}, "0.01", "0.01", "100.00"},   // 0.005, 0.005 % and 99.995 % exactly: up
        {1, 8, {1, 2, 0}, "0.38", "33.33", "66.67"},         // 0.375 up
        {3, 9, {2, 1, 0}, "1.00", "66.67", "33.33"},
        {7, 3, {1, 0, 0}, "7.00", "100.00", "0.00"},
    };
    for (const auto& c : cases) {
        const std::string text = block::ColourFiguresText(ResultOf(c.pixels, 1, c.bits), c.bytes, 1);
        // The tab before and the newline after pin the whole value, so a longer number cannot
        // match.
        EXPECT_NE(text.find(std::string("ratio-to-rgb\t") + c.ratio + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("share-y\t") + c.shareY + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("share-cb\t") + c.shareCb + "\n"), std::string::npos) << text;
    }
    // A width of 0 leaves no pixels to divide the bits by.
    EXPECT_THROW(block::ColourFiguresText(ResultOf(0, 4, {1, 1, 1}), 10, 10), std::invalid_argument);
}

} // namespace
