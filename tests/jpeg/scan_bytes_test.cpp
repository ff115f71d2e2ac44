// The scan's bytes counted without writing them are those of the file
// libjpeg writes of the same levels, however the scan is cut into stretches:
// its stuffed 0xFF bytes fall anywhere, across the stretches' seams too.
#include "block/huffman_lengths.h"
#include "block/scan_bytes.h"
#include "block/zigzag.h"
#include "dct/jpeg_quality.h"
#include "jpeg/jpeg_levels.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::uint64_t NonZeroPositions(const block::LevelGrid& levels)
{
    std::uint64_t positions = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        positions |= static_cast<std::uint64_t>(levels[static_cast<std::size_t>(block::kZigZag[i])] != 0) << i;
    return positions;
}

struct Levels {
    const char* name;
    int across;
    int down;
    // Of every AC level, how likely it is not 0, and the largest it may be.
    double busy;
    int largest;
};

block::ImageLevels Random(const Levels& shape, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> ac(-shape.largest, shape.largest);
    std::uniform_int_distribution<int> dc(-1000, 1000);
    block::ImageLevels levels{shape.across, shape.down, {}};
    for (int i = 0; i < shape.across * shape.down; ++i) {
        block::LevelGrid grid{};
        grid[0] = shape.busy > 0 ? dc(random) : 0;
        for (std::size_t k = 1; k < grid.size(); ++k)
            grid[k] = chance(random) < shape.busy ? ac(random) : 0;
        levels.Blocks.push_back(grid);
    }
    return levels;
}

// The scan cut into stretches of stretchBlocks blocks each.
block::ScanBytes Counted(const block::ImageLevels& levels, std::size_t stretchBlocks, std::int64_t& bits)
{
    block::ScanBytes scan;
    block::ScanStretchWriter writer;
    int previousDc = 0;
    bits = 0;
    for (std::size_t i = 0; i < levels.Blocks.size(); ++i) {
        const block::LevelGrid& grid = levels.Blocks[i];
        writer.PutBlock(grid, NonZeroPositions(grid), previousDc);
        bits += block::CodableBlockBitsOf(grid, NonZeroPositions(grid), previousDc);
        previousDc = grid[0];
        if ((i + 1) % stretchBlocks == 0 || i + 1 == levels.Blocks.size()) {
            scan.Append(writer.Finish());
            writer = {};
        }
    }
    return scan;
}

TEST(ScanBytesTest, CountsTheBytesOfLibjpegsFileInStretchesOfAnyLength)
{
    const Levels shapes[] = {
        // Six bits in all: the DC's code and the end of block.
        {"one block of zeros", 1, 1, 0.0, 0},
        {"a few sparse blocks", 3, 2, 0.1, 3},
        // Levels of every size, with runs of ones across the bytes.
        {"busy blocks", 13, 7, 0.6, 1023},
        {"blocks of small levels", 9, 5, 0.9, 1},
    };
    const block::StepTable steps = dct::ScaledLuminanceTable(50);
    for (const Levels& shape : shapes) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            const block::ImageLevels levels = Random(shape, seed);
            const std::size_t file = jpeg::EncodeLevels(levels, shape.across * 8, shape.down * 8, steps).size();
            for (const std::size_t stretch : {std::size_t{1}, std::size_t{2}, std::size_t{5}, levels.Blocks.size()}) {
                std::int64_t bits = 0;
                const block::ScanBytes scan = Counted(levels, stretch, bits);
                EXPECT_EQ(scan.Bits(), bits) << shape.name << ", seed " << seed << ", stretches of " << stretch;
                EXPECT_EQ(jpeg::GreyLevelFileBytes(scan.Bytes()), file)
                    << shape.name << ", seed " << seed << ", stretches of " << stretch;
            }
        }
    }
}

} // namespace
