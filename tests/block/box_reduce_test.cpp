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

TEST(BoxReducedTest, EachPixelIsTheMeanOfItsSquareWithHalvesUp)
{
    struct Case {
        int width, height, stride, factor;
    };
    const Case cases[] = {{1, 1, 1, 1}, {7, 5, 9, 1}, {8, 8, 8, 2}, {9, 7, 12, 2}, {13, 11, 13, 3},
                          {5, 3, 8, 8}, {640, 3, 641, 7}, {31, 64, 40, 16}};
    std::mt19937 random(5);
    for (const Case& c : cases) {
        // Few greys, so that many means fall on a half.
        std::uniform_int_distribution<int> grey(0, 3);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.stride) * static_cast<std::size_t>(c.height));
        for (std::uint8_t& pixel : pixels)
            pixel = static_cast<std::uint8_t>(grey(random) * 85);
        const block::GreyImage reduced = block::BoxReduced({pixels.data(), c.stride, c.width, c.height}, c.factor);
        ASSERT_EQ(reduced.Width, (c.width + c.factor - 1) / c.factor);
        ASSERT_EQ(reduced.Height, (c.height + c.factor - 1) / c.factor);
        for (int y = 0; y < reduced.Height; ++y) {
            for (int x = 0; x < reduced.Width; ++x) {
                long double sum = 0;
                int count = 0;
                for (int v = y * c.factor; v < std::min(c.height, (y + 1) * c.factor); ++v) {
                    for (int u = x * c.factor; u < std::min(c.width, (x + 1) * c.factor); ++u, ++count)
                        sum += pixels[static_cast<std::size_t>(v * c.stride + u)];
                }
                const auto mean = static_cast<int>(std::floor(sum / count + 0.5L));
                ASSERT_EQ(reduced.At(x, y), mean) << c.width << "x" << c.height << " by " << c.factor << " at " << x
                                                  << "," << y;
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

} // namespace
