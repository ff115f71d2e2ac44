#include "block/colour_conversion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The nearest whole number with halves up, kept within 0..255; a value
// within 1e-9 of a half is taken for the half it stands for, since the
// weights, exact in millionths, are not exact in binary.
int Rounded(long double value)
{
    const long double below = std::floor(value);
    const long double rest = value - below;
    const long double whole = std::fabs(rest - 0.5L) < 1e-9L ? below + 1 : std::round(value);
    return static_cast<int>(std::fmin(std::fmax(whole, 0.0L), 255.0L));
}

bool AtAHalf(long double value)
{
    return std::fabs(value - std::floor(value) - 0.5L) < 1e-9L;
}

// Every red with a million colours of it (green and blue by strides prime
// to each other, which reach both parities and both ends), against the
// formulas in long double; ties come from both sides of 128, and on both
// sides halves go up.
TEST(YCbCrOf, FollowsTheFormulasWithHalvesUp)
{
    int tiesBelow = 0;
    int tiesAbove = 0;
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 5) {
                const long double cb = -0.168736L * r - 0.331264L * g + 0.5L * b + 128;
                const long double cr = 0.5L * r - 0.418688L * g - 0.081312L * b + 128;
                for (const long double value : {cb, cr})
                    if (AtAHalf(value))
                        ++(value < 128 ? tiesBelow : tiesAbove);
                const block::YCbCr got = block::YCbCrOf(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                                        static_cast<std::uint8_t>(b));
                const int y = (299 * r + 587 * g + 114 * b + 500) / 1000;
                if (got.Y != y || got.Cb != Rounded(cb) || got.Cr != Rounded(cr))
                    FAIL() << r << "," << g << "," << b << ": " << int{got.Y} << "," << int{got.Cb} << "," << int{got.Cr};
            }
    EXPECT_GT(tiesBelow, 0);
    EXPECT_GT(tiesAbove, 0);
}

TEST(YCbCrOf, KeepsGreysGreyAndClampsTheBrightestBlue)
{
    const struct {
        int r, g, b, y, cb, cr;
    } cases[] = {
        {0, 0, 0, 0, 128, 128},
        {77, 77, 77, 77, 128, 128},
        {255, 255, 255, 255, 128, 128},
        {0, 0, 255, 29, 255, 107},   // Cb 255.5 would round to 256
        {255, 0, 0, 76, 85, 255},    // Cr 255.5 likewise
        {0, 0, 1, 0, 129, 128},      // Cb 128.5 up, Cr 127.918688
        {1, 1, 0, 1, 128, 128},      // Cb 127.5 up to 128, Cr 128.081312
    };
    for (const auto& c : cases)
        EXPECT_EQ(block::YCbCrOf(static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)),
            (block::YCbCr{static_cast<std::uint8_t>(c.y), static_cast<std::uint8_t>(c.cb), static_cast<std::uint8_t>(c.cr)}))
            << c.r << "," << c.g << "," << c.b;
}

TEST(RgbOf, FollowsTheInverseWithHalvesUp)
{
    int ties = 0;
    for (int y = 0; y < 256; ++y)
        for (int cb = 0; cb < 256; cb += 3)
            for (int cr = 0; cr < 256; cr += 5) {
                const long double r = y + 1.402L * (cr - 128);
                const long double g = y - 0.344136L * (cb - 128) - 0.714136L * (cr - 128);
                const long double b = y + 1.772L * (cb - 128);
                ties += AtAHalf(r) || AtAHalf(g) || AtAHalf(b) ? 1 : 0;
                const block::Rgb got = block::RgbOf(static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(cb),
                                                    static_cast<std::uint8_t>(cr));
                if (got.R != Rounded(r) || got.G != Rounded(g) || got.B != Rounded(b))
                    FAIL() << y << "," << cb << "," << cr << ": " << int{got.R} << "," << int{got.G} << "," << int{got.B};
            }
    EXPECT_GT(ties, 0);
}

} // namespace
