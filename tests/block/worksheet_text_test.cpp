/*
 * Pins the worksheet and figures texts down to the last tab, newline and digit, by comparing them
 * with literal strings. The first two tests cover the layout of the grids and the decimal point,
 * the next the list of figures for a whole picture. The remaining ones feed in values whose exact
 * result ends on a half, since a half must go away from zero where rounding to even would often
 * give another digit. Inputs that have no answer, such as a picture without pixels, must throw
 * std::invalid_argument.
 */
#include "comma_decimals.h"
#include "block/worksheet_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

TEST(WorksheetText, WritesEightTabSeparatedLinesPerGrid)
{
    block::PixelBlock samples{};
    block::LevelGrid levels{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The largest sample is 63 * 4 = 252, so the cast to a byte loses nothing.
        samples[i] = static_cast<std::uint8_t>(i * 4);
        levels[i] = static_cast<int>(i) - 32;
    }
    const std::string samplesText = block::BlockSamplesText(samples);
    EXPECT_TRUE(samplesText.starts_with("0\t4\t8\t12\t16\t20\t24\t28\n32\t"));
    EXPECT_TRUE(samplesText.ends_with("\t248\t252\n"));
    EXPECT_EQ(std::count(samplesText.begin(), samplesText.end(), '\n'), 8);
    // Tabs stand between values and not after the last: 8 lines of 7 tabs make 56.
    EXPECT_EQ(std::count(samplesText.begin(), samplesText.end(), '\t'), 56);

    const std::string levelsText = block::BlockLevelsText(levels);
    EXPECT_TRUE(levelsText.starts_with("-32\t-31\t"));
    EXPECT_TRUE(levelsText.ends_with("\t30\t31\n"));

    block::ZigZagLevels sequence{};
    sequence[0] = -7;
    sequence[63] = 2;
    const std::string zigzag = block::ZigZagText(sequence);
    EXPECT_TRUE(zigzag.starts_with("-7\t0\t"));
    EXPECT_TRUE(zigzag.ends_with("\t0\t2\n"));
    // The zig-zag text is a single line, so 64 levels need 63 tabs.
    EXPECT_EQ(std::count(zigzag.begin(), zigzag.end(), '\t'), 63);
}

// Four decimals as printf would give them in the C locale, a rounded-away
// negative keeping its sign, even with a global locale of decimal commas.
TEST(WorksheetText, WritesCoefficientsWithFourDecimalsInAnyLocale)
{
    const ScopedLocale commas(kCommaDecimalLocaleName);
    // New C++ streams take up the global locale, so a number written through one without setting
    // its own locale would come out with a comma.
    std::locale::global(CommaDecimalsLocale());
    block::CoefficientGrid coefficients{};
    coefficients[0] = -1024.0;
    // No double is exactly 12.34565. The stored one lies just below it, so the text ends in 6 and
    // not 7.
    coefficients[1] = 12.34565;
    coefficients[2] = -1e-9;
    // Cell 8 is the first of the second row, which shows the line break after eight values.
    coefficients[8] = 0.5;
    const std::string text = block::BlockCoefficientsText(coefficients);
    EXPECT_TRUE(text.starts_with("-1024.0000\t12.3456\t-0.0000\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\n0.5000\t"))
        << text;
}

TEST(FiguresText, ListsTheFiguresOfTheWholePictureAndLibjpegsSizeLast)
{
    block::ImageResult result;
    // The pixel count is taken from the rebuilt picture: 64 * 48 = 3072.
    result.Rebuilt = block::BlankImage(64, 48);
    result.Psnr = 34.567;
    result.NonZeroLevels = 1234;
    EXPECT_EQ(block::FiguresText(result, 999, 1003),
        "psnr\t34.57\nnonzero\t1234\nbytes\t999\nbits-per-pixel\t2.602\nlibjpeg-bytes\t1003\n"); // 7992 / 3072 = 2.6015625

    result.Psnr = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(block::FiguresText(result, 10, 10).starts_with("psnr\tinf\n"));
    // A width of 0 leaves no pixels to divide the bits by.
    result.Rebuilt = block::BlankImage(0, 5);
    EXPECT_THROW(block::FiguresText(result, 10, 10), std::invalid_argument);
}

// The printed value is bytes * 8 / pixels to three decimals. With 16000 pixels, 5 bytes give 40 /
// 16000 = 0.0025, printed 0.003 where rounding to even would give 0.002. One pixel more, 8 /
// 16001, falls just below the half and prints 0.000.
TEST(FiguresText, BitsPerPixelOnAHalfRoundAwayFromZero)
{
    const struct {
        std::uint64_t bytes;
        std::uint64_t pixels;
        const char* printed;
    } cases[] = {
        {1, 16000, "0.001"}, {3, 16000, "0.002"}, {5, 16000, "0.003"}, {1001, 16000, "0.501"}, // ties
        {999, 3072, "2.602"}, {1, 16001, "0.000"}, {3, 1, "24.000"}, {0, 7, "0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(block::BitsPerPixelText(c.bytes, c.pixels), c.printed) << c.bytes << " / " << c.pixels;
    EXPECT_THROW(block::BitsPerPixelText(1, 0), std::invalid_argument);
}

TEST(BlockRmsText, RmsErrorsOnAHalfRoundAwayFromZero)
{
    // The RMS error of a block is sqrt(sum of squares) / 8.
    const struct {
        int ones;   // cells one grey off
        int offset; // and one cell this far off
        const char* printed;
    } cases[] = {
        {1, 0, "0.13"}, {0, 5, "0.63"}, {0, 3, "0.38"}, {0, 7, "0.88"}, // 1/8, 5/8, 3/8, 7/8
        {4, 0, "0.25"}, {2, 0, "0.18"}, {0, 0, "0.00"}, {63, 255, "31.89"},
    };
    for (const auto& c : cases) {
        block::BlockErrors errors;
        for (int i = 0; i < c.ones; ++i)
            errors.Difference[static_cast<std::size_t>(i)] = i % 2 == 0 ? 1 : -1;
        // The offset takes the last cell, so up to 63 ones fit before it. The largest case sums to
        // 63 + 255 * 255 = 65088, whose root over 8 is 31.8904.
        errors.Difference[63] = -c.offset;
        EXPECT_EQ(block::BlockRmsText(errors), c.printed) << c.ones << " and " << c.offset;
    }
}

// A first pixel of 130 is 2 off, so C(0,0) is 2 / 8 = 0.25 and prints 0.3 to one decimal. Cell 18
// is row 2, column 2. With no decimals 132 gives 0.5, printed 1, while 129 gives 0.125, printed 0.
TEST(CoefficientTexts, CoefficientsOnAHalfRoundAwayFromZero)
{
    // One pixel off 128 moves C(0,0) by 1/8; two opposite pixels at (0,0) and
    // (0,1) make C(2,2) exactly an eighth of their offset.
    const struct {
        int first;
        int second;
        std::size_t cell;
        int decimals;
        const char* printed;
    } cases[] = {
        {130, 128, 0, 1, "0.3"},  {126, 128, 0, 1, "-0.3"}, {134, 128, 0, 1, "0.8"}, {122, 128, 0, 1, "-0.8"},
        {130, 126, 18, 1, "0.3"}, {126, 130, 18, 1, "-0.3"}, {129, 128, 0, 2, "0.13"}, {129, 128, 0, 0, "0"},
        {132, 128, 0, 0, "1"},    {124, 128, 0, 0, "-1"},   {129, 128, 0, 4, "0.1250"}, {128, 128, 0, 1, "0.0"},
    };
    for (const auto& c : cases) {
        block::PixelBlock block{};
        block.fill(128);
        block[0] = static_cast<std::uint8_t>(c.first);
        block[1] = static_cast<std::uint8_t>(c.second);
        EXPECT_EQ(block::CoefficientTexts(block, c.decimals)[c.cell], c.printed)
            << c.first << ", " << c.second << " cell " << c.cell << " to " << c.decimals;
    }
    block::PixelBlock grey{};
    grey.fill(128);
    // Four decimals are accepted above; five must be refused.
    EXPECT_THROW(block::CoefficientTexts(grey, 5), std::invalid_argument);
}

} // namespace
