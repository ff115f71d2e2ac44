// The whole-picture pass in every arithmetic this processor runs and on one
// thread or many, against the block lesson's plain functions block by block:
// the same levels, rebuilt pixels, bits, count and PSNR to the last bit.
#include "block/block_coder.h"
#include "block/block_grid.h"
#include "block/block_rebuild.h"
#include "block/huffman_lengths.h"
#include "block/image_pass.h"
#include "block/psnr.h"
#include "block/quantise.h"
#include "block/scan_bytes.h"
#include "block/zigzag.h"
#include "synthetic_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace {

std::uint64_t NonZeroPositions(const block::LevelGrid& levels)
{
    std::uint64_t positions = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        positions |= static_cast<std::uint64_t>(levels[static_cast<std::size_t>(block::kZigZag[i])] != 0) << i;
    return positions;
}

// What the plain functions give, one block after another in raster order,
// the scan's bytes counted in one stretch.
block::ImageResult Reference(const block::GreyImage& image, const block::StepTable& steps)
{
    block::ImageResult result;
    block::ScanStretchWriter scan;
    result.Rebuilt = block::BlankImage(image.Width, image.Height);
    result.Levels.Across = block::BlocksAcross(image);
    result.Levels.Down = block::BlocksDown(image);
    int previousDc = 0;
    for (int row = 0; row < result.Levels.Down; ++row)
        for (int col = 0; col < result.Levels.Across; ++col) {
            const block::LevelGrid levels = block::Quantise(block::BlockAt(image, col, row), steps);
            result.Levels.Blocks.push_back(levels);
            result.Bits += block::BlockBits(block::InZigZagOrder(levels), previousDc);
            scan.PutBlock(levels, NonZeroPositions(levels), previousDc);
            previousDc = levels[0];
            for (const int level : levels)
                result.NonZeroLevels += level != 0 ? 1 : 0;
            const block::PixelBlock rebuilt = block::RebuildBlock(levels, steps);
            for (int y = 0; y < 8 && row * 8 + y < image.Height; ++y)
                for (int x = 0; x < 8 && col * 8 + x < image.Width; ++x)
                    result.Rebuilt.Pixels[static_cast<std::size_t>((row * 8 + y) * image.Width + col * 8 + x)] =
                        rebuilt[block::CellIndex(y, x)];
        }
    result.Psnr = block::Psnr(image, result.Rebuilt);
    block::ScanBytes bytes;
    bytes.Append(scan.Finish());
    result.ScanBytes = bytes.Bytes();
    return result;
}

constexpr block::BlockArithmetic kArithmetics[] = {
    block::BlockArithmetic::Portable, block::BlockArithmetic::Avx2, block::BlockArithmetic::Avx512};

// Every arithmetic this processor runs, on one thread, on threads started
// and on kept ones, each giving the plain functions' results.
void ExpectThePlainResults(const block::GreyImage& image, const block::StepTable& steps)
{
    const block::ImageResult expected = Reference(image, steps);
    block::RowWorkers kept(5);
    for (const block::BlockArithmetic arithmetic : kArithmetics) {
        if (!block::Runs(arithmetic))
            continue;
        for (const auto& [threads, workers] : {std::pair{1, &kept}, {3, nullptr}, {8, nullptr}, {3, &kept}, {8, &kept}}) {
            SCOPED_TRACE(testing::Message() << "arithmetic " << static_cast<int>(arithmetic) << ", threads " << threads
                                            << (workers != nullptr ? " kept" : " started"));
            block::ImagePassControl control;
            control.KeepLevels = true;
            control.CountScanBytes = true;
            control.Sharing = {threads, arithmetic, workers};
            const auto result = block::CompressImage(image, steps, control);
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(result->Levels.Blocks, expected.Levels.Blocks);
            EXPECT_EQ(result->Rebuilt.Pixels, expected.Rebuilt.Pixels);
            EXPECT_EQ(result->Bits, expected.Bits);
            EXPECT_EQ(result->ScanBytes, expected.ScanBytes);
            EXPECT_EQ(result->NonZeroLevels, expected.NonZeroLevels);
            EXPECT_EQ(result->Psnr, expected.Psnr);
            EXPECT_EQ(block::QuantiseImage(image, steps, control.Sharing).Blocks, expected.Levels.Blocks);
        }
    }
}

// A picture by name at a quality. Both sizes leave part blocks on both
// edges: 61 x 43 has six rows of blocks to share, 397 x 21 three rows of 50
// blocks, each row cut into pieces of 16 and 17 blocks whose DC differences
// meet across the cuts; "ties" and flat blocks of the gradient put
// quotients and rebuilt values on halves, where the exact path decides.
class PassSharing : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(PassSharing, GivesThePlainFunctionsResultsInEveryArithmeticOnAnyThreads)
{
    const auto& [name, quality] = GetParam();
    for (const auto& [width, height] : {std::pair{61, 43}, {397, 21}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        ExpectThePlainResults(block::SyntheticPicture(name, width, height), dct::ScaledLuminanceTable(quality));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PassSharing,
    testing::Combine(testing::Values("gradient", "edge", "texture", "strokes", "photo", "ties"),
        testing::Values(1, 10, 50, 90, 100)));

// Every block of a picture of every grey at once, 128 blocks of 8 x 8 whose
// DC quotients at a step of 16 are all halves: each one is a tie.
TEST(PassSharingTies, DecidesEveryHalfAwayFromZeroInEveryArithmetic)
{
    block::GreyImage flat = block::BlankImage(8 * 16, 8 * 8);
    for (int y = 0; y < flat.Height; ++y)
        for (int x = 0; x < flat.Width; ++x)
            flat.Pixels[static_cast<std::size_t>(y * flat.Width + x)] = static_cast<std::uint8_t>(((y / 8) * 16 + x / 8) * 2 + 1);
    block::StepTable steps{};
    steps.fill(16);
    for (const block::BlockArithmetic arithmetic : kArithmetics) {
        if (!block::Runs(arithmetic))
            continue;
        block::ImagePassControl control;
        control.KeepLevels = true;
        control.Sharing = {4, arithmetic};
        const auto result = block::CompressImage(flat, steps, control);
        ASSERT_TRUE(result.has_value());
        for (std::size_t i = 0; i < result->Levels.Blocks.size(); ++i) {
            // 8 (p - 128) / 16 for odd p: (p - 128) / 2, a half, away from zero.
            const int grey = static_cast<int>(i) * 2 + 1;
            const int expected = grey > 128 ? (grey - 127) / 2 : -((129 - grey) / 2);
            ASSERT_EQ(result->Levels.Blocks[i][0], expected) << "grey " << grey;
        }
    }
}

} // namespace
