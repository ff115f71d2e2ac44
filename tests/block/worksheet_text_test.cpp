#include "comma_decimals.h"
#include "block/worksheet_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

TEST(WorksheetText, WritesEightTabSeparatedLinesPerGrid)
{
    PixelBlock samples{};
    LevelGrid levels{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::uint8_t>(i * 4);
        levels[i] = static_cast<int>(i) - 32;
    }
    const std::string samplesText = BlockSamplesText(samples);
    EXPECT_TRUE(samplesText.starts_with("0\t4\t8\t12\t16\t20\t24\t28\n32\t"));
    EXPECT_TRUE(samplesText.ends_with("\t248\t252\n"));
    EXPECT_EQ(std::count(samplesText.begin(), samplesText.end(), '\n'), 8);
    EXPECT_EQ(std::count(samplesText.begin(), samplesText.end(), '\t'), 56);

    const std::string levelsText = BlockLevelsText(levels);
    EXPECT_TRUE(levelsText.starts_with("-32\t-31\t"));
    EXPECT_TRUE(levelsText.ends_with("\t30\t31\n"));

    ZigZagLevels sequence{};
    sequence[0] = -7;
    sequence[63] = 2;
    const std::string zigzag = ZigZagText(sequence);
    EXPECT_TRUE(zigzag.starts_with("-7\t0\t"));
    EXPECT_TRUE(zigzag.ends_with("\t0\t2\n"));
    EXPECT_EQ(std::count(zigzag.begin(), zigzag.end(), '\t'), 63);
}

// Four decimals as printf would give them in the C locale, a rounded-away
// negative keeping its sign, even with a global locale of decimal commas.
TEST(WorksheetText, WritesCoefficientsWithFourDecimalsInAnyLocale)
{
    const ScopedLocale commas(kCommaDecimalLocaleName);
    std::locale::global(CommaDecimalsLocale());
    CoefficientGrid coefficients{};
    coefficients[0] = -1024.0;
    coefficients[1] = 12.34565;
    coefficients[2] = -1e-9;
    coefficients[8] = 0.5;
    const std::string text = BlockCoefficientsText(coefficients);
    EXPECT_TRUE(text.starts_with("-1024.0000\t12.3456\t-0.0000\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\n0.5000\t"))
        << text;
}

TEST(FiguresText, ListsTheFiguresOfTheWholePictureAndLibjpegsSizeLast)
{
    ImageResult result;
    result.Rebuilt = BlankImage(64, 48);
    result.Psnr = 34.567;
    result.NonZeroLevels = 1234;
    EXPECT_EQ(FiguresText(result, 999, 1003),
        "psnr\t34.57\nnonzero\t1234\nbytes\t999\nbits-per-pixel\t2.602\nlibjpeg-bytes\t1003\n"); // 7992 / 3072 = 2.6015625

    result.Psnr = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(FiguresText(result, 10, 10).starts_with("psnr\tinf\n"));
    result.Rebuilt = BlankImage(0, 5);
    EXPECT_THROW(FiguresText(result, 10, 10), std::invalid_argument);
}

} // namespace
