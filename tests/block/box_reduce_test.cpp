// A picture made smaller by a whole factor against each pixel's mean worked
// out on its own, in long double, at sizes that leave squares cut at the
// right and bottom edges, rows with padding beyond their pixels, and means
// that lie on a half.
#include "block/box_reduce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// Grey pictures, and colour ones whose red, green and blue are each reduced
// on their own.
TEST(BoxReducedTest, EachPixelIsTheMeanOfItsSquareWithHalvesUp)
{
    struct Case {
        int width, height, stride, factor;
    };
    const Case cases[] = {{1, 1, 1, 1}, {7, 5, 9, 1}, {8, 8, 8, 2}, {9, 7, 12, 2}, {13, 11, 13, 3},
                          {5, 3, 8, 8}, {640, 3, 641, 7}, {31, 64, 40, 16}};
    std::mt19937 random(5);
    for (const int channels : {1, 3}) {
        for (const Case& c : cases) {
            // Few greys, so that many means fall on a half.
            std::uniform_int_distribution<int> shade(0, 3);
            const std::ptrdiff_t stride = c.stride * channels;
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(c.height));
            for (std::uint8_t& pixel : pixels)
                pixel = static_cast<std::uint8_t>(shade(random) * 85);
            int width = 0;
            int height = 0;
            std::vector<std::uint8_t> reduced;
            if (channels == 1) {
                block::GreyImage grey = block::BoxReduced(block::GreyPixelRows{pixels.data(), stride, c.width, c.height}, c.factor);
                width = grey.Width, height = grey.Height, reduced = grey.Pixels;
            } else {
                block::ColourImage colour =
                    block::BoxReducedColour(block::ColourRows{pixels.data(), stride, c.width, c.height}, c.factor);
                width = colour.Width, height = colour.Height, reduced = colour.Pixels;
            }
            ASSERT_EQ(width, (c.width + c.factor - 1) / c.factor);
            ASSERT_EQ(height, (c.height + c.factor - 1) / c.factor);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    for (int k = 0; k < channels; ++k) {
                        long double sum = 0;
                        int count = 0;
                        for (int v = y * c.factor; v < std::min(c.height, (y + 1) * c.factor); ++v) {
                            for (int u = x * c.factor; u < std::min(c.width, (x + 1) * c.factor); ++u, ++count)
                                sum += pixels[static_cast<std::size_t>(v * stride + u * channels + k)];
                        }
                        const auto mean = static_cast<int>(std::floor(sum / count + 0.5L));
                        ASSERT_EQ(reduced[static_cast<std::size_t>((y * width + x) * channels + k)], mean)
                            << channels << " channels, " << c.width << "x" << c.height << " by " << c.factor << " at "
                            << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(BoxReducedTest, HalvesRoundUpAndAFactorBelowOneIsRefused)
{
    const std::uint8_t square[] = {0, 1, 0, 0};
    EXPECT_EQ(block::BoxReduced({square, 2, 2, 2}, 2).At(0, 0), 0); // 0.25
    const std::uint8_t half[] = {0, 1, 1, 0};
    EXPECT_EQ(block::BoxReduced({half, 2, 2, 2}, 2).At(0, 0), 1); // 0.5
    EXPECT_THROW(block::BoxReduced({half, 2, 2, 2}, 0), std::invalid_argument);
}

// A picture handed over in bands of rows that end anywhere within a square
// of the reduction reduces to the picture reduced whole.
TEST(ColourReducerTest, BandsOfRowsReduceAsTheWholePicture)
{
    constexpr int kWidth = 29;
    constexpr int kHeight = 23;
    std::mt19937 random(9);
    std::uniform_int_distribution<int> shade(0, 255);
    std::vector<std::uint8_t> pixels(3 * kWidth * kHeight);
    for (std::uint8_t& pixel : pixels)
        pixel = static_cast<std::uint8_t>(shade(random));
    for (const int factor : {1, 3, 4, 30}) {
        const block::ColourImage whole = block::BoxReducedColour({pixels.data(), 3 * kWidth, kWidth, kHeight}, factor);
        block::ColourReducer reducer(kWidth, kHeight, factor);
        int top = 0;
        for (const int rows : {5, 1, 8, 9}) {
            reducer.Add({pixels.data() + 3 * kWidth * top, 3 * kWidth, kWidth, rows});
            top += rows;
        }
        const block::ColourImage banded = reducer.Take();
        EXPECT_EQ(banded.Width, whole.Width);
        EXPECT_EQ(banded.Pixels, whole.Pixels) << "by " << factor;
    }
}

} // namespace
