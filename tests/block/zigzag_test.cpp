#include "block/zigzag.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ZigZag, IsAPermutationThatStartsAsTheStandardLists)
{
    std::array<int, 64> sorted = block::kZigZag;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);

    // (v, u) = (0,0) (0,1) (1,0) (2,0) (1,1) (0,2) (0,3) (1,2) (2,1) (3,0)
    const int first[] = {0, 1, 8, 16, 9, 2, 3, 10, 17, 24};
    for (std::size_t i = 0; i < std::size(first); ++i)
        EXPECT_EQ(block::kZigZag[i], first[i]) << "position " << i;
}

// Built independently by walking the anti-diagonals: on an odd diagonal the
// walk goes down (v rising), on an even one up; the table must be that walk.
TEST(ZigZag, FollowsTheAntiDiagonalsTurningAtEachEdge)
{
    std::array<int, 64> walk{};
    std::size_t next = 0;
    for (int sum = 0; sum <= 14; ++sum) {
        const int low = std::max(0, sum - 7);
        const int high = std::min(sum, 7);
        for (int i = low; i <= high; ++i) {
            const int v = sum % 2 == 1 ? i : sum - i;
            walk[next++] = v * 8 + (sum - v);
        }
    }
    EXPECT_EQ(walk, block::kZigZag);
}

TEST(ZigZag, ReadsTheGridInOrderAndBack)
{
    block::LevelGrid levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<int>(i) * 3 - 50;
    const block::ZigZagLevels sequence = block::InZigZagOrder(levels);
    EXPECT_EQ(sequence[2], levels[8]);
    EXPECT_EQ(sequence[63], levels[63]);
    EXPECT_EQ(block::FromZigZagOrder(sequence), levels);
}

} // namespace
