#include "desktop/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using drawing::Colour;

namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};

TEST(Contrast, MatchesTheKnownRatios)
{
    EXPECT_NEAR(desktop::ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(desktop::ContrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(desktop::ContrastRatio({118, 118, 118}, kWhite), 4.54, 0.01);
    // Black on a dark scheme's window colour: the plot that could not be seen.
    EXPECT_NEAR(desktop::ContrastRatio(kBlack, {34, 32, 32}), 1.3, 0.05);
}

// The written-out levels are the sRGB formula as std::pow computes it, bit
// for bit, in each channel's share of the luminance.
TEST(Contrast, LuminanceIsTheFormulaBitForBit)
{
    const auto linear = [](int level) {
        volatile double value = level / 255.0; // computed here, not by the compiler
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    for (int level = 0; level <= 255; ++level) {
        EXPECT_EQ(desktop::RelativeLuminance({level, 0, 0}), 0.2126 * linear(level) + 0.0 + 0.0) << level;
        EXPECT_EQ(desktop::RelativeLuminance({0, level, 0}), 0.0 + 0.7152 * linear(level) + 0.0) << level;
        EXPECT_EQ(desktop::RelativeLuminance({0, 0, level}), 0.0 + 0.0 + 0.0722 * linear(level)) << level;
    }
    EXPECT_EQ(desktop::RelativeLuminance({-5, 300, 0}), desktop::RelativeLuminance({0, 255, 0}));
}

TEST(Contrast, KeepsTheTextColourWhereItReads)
{
    // The default light palette: black on the button face stays black.
    EXPECT_EQ(desktop::ReadableInk(kBlack, {239, 239, 239}), kBlack);
    EXPECT_EQ(desktop::ReadableInk({220, 220, 220}, {34, 32, 32}), (Colour{220, 220, 220}));
}

TEST(Contrast, EveryBackgroundGetsAReadableInk)
{
    // Whatever a palette pairs, the ink reaches the readable contrast; the
    // hardest case is a middle grey, where only black barely does.
    const Colour preferred[] = {kBlack, kWhite, {34, 32, 32}, {128, 128, 128}, {255, 0, 0}};
    for (const Colour ink : preferred)
        for (int r = 0; r <= 255; r += 15)
            for (int g = 0; g <= 255; g += 15)
                for (int b = 0; b <= 255; b += 15) {
                    const Colour background{r, g, b};
                    EXPECT_GE(desktop::ContrastRatio(desktop::ReadableInk(ink, background), background),
                              desktop::kReadableContrast)
                        << r << "," << g << "," << b;
                }
}

} // namespace
