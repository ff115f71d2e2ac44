// The pixels of a one-pixel line: its two ends, one pixel a step along its
// longer axis, never more than half a pixel across from the true line.
#include "plot/line_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixel = std::pair<int, int>;

// Expands the runs back to single pixels in the order they arrive, left to right within a run. It
// also checks that no run is reversed, since a reversed one would otherwise vanish silently from
// the result.
std::vector<Pixel> PixelsOf(int x0, int y0, int x1, int y1, bool dotted)
{
    std::vector<Pixel> pixels;
    ForEachLineRun(x0, y0, x1, y1, dotted, [&](const PixelRun& run) {
        EXPECT_LE(run.left, run.right);
        // The counter is wider than int because a run may end at the largest int, where an int
        // counter would overflow on its last increment.
        for (long long x = run.left; x <= run.right; ++x)
            pixels.emplace_back(static_cast<int>(x), run.y);
    });
    return pixels;
}

// The ends are ordered: a dotted line counts its pixels from the first one, so swapping them can
// light different pixels.
struct Line {
    int x0;
    int y0;
    int x1;
    int y1;
};

TEST(LinePixels, OnePixelAStepNearTheTrueLineFromEndToEnd)
{
    // Covers both directions, flat, upright, steep, shallow and diagonal lines, negative
    // coordinates and a line of a single point.
    for (const Line& line : {Line{2, 3, 30, 3}, Line{30, 3, 2, 3}, Line{5, 1, 5, 40}, Line{0, 0, 35, 100},
                             Line{35, 100, 0, 0}, Line{0, 100, 35, 0}, Line{-20, 7, 50, -3}, Line{4, 4, 4, 4},
                             Line{0, 0, 10, 10}, Line{0, 0, 100, 1}}) {
        const auto pixels = PixelsOf(line.x0, line.y0, line.x1, line.y1, false);
        const int dx = line.x1 - line.x0;
        const int dy = line.y1 - line.y0;
        // One pixel per step along the longer axis, both ends included: 0,0 to 35,100 takes 101
        // pixels, and the single point 4,4 takes 1.
        const std::size_t steps = static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))) + 1;
        const std::set<Pixel> distinct(pixels.begin(), pixels.end());
        EXPECT_EQ(distinct.size(), steps) << line.x0 << "," << line.y0 << " to " << line.x1 << "," << line.y1;
        EXPECT_TRUE(distinct.contains({line.x0, line.y0}));
        EXPECT_TRUE(distinct.contains({line.x1, line.y1}));
        for (const auto& [x, y] : distinct) {
            // Across the longer axis, the pixel is the nearest to the line.
            const double across = std::abs(dx) >= std::abs(dy)
                                      ? std::abs(line.y0 + dy * double(x - line.x0) / (dx == 0 ? 1 : dx) - y)
                                      : std::abs(line.x0 + dx * double(y - line.y0) / dy - x);
            // Exactly half is allowed because a tie has two nearest pixels: on 0,0 to 100,1 the
            // true line at x 50 lies at 0.5, midway between rows 0 and 1.
            EXPECT_LE(across, 0.5) << x << "," << y;
        }
    }
}

TEST(LinePixels, ADottedLineLightsEveryThirdPixelFromWhereItStarts)
{
    // The end at 12 stays dark, being ten steps from the start, and ten is not a multiple of
    // three.
    EXPECT_EQ(PixelsOf(2, 3, 12, 3, true), (std::vector<Pixel>{{2, 3}, {5, 3}, {8, 3}, {11, 3}}));
    // The same line reversed counts from 12, so it lights 12, 9, 6 and 3 and shares no pixel with
    // the forward one.
    EXPECT_EQ(PixelsOf(12, 3, 2, 3, true), (std::vector<Pixel>{{12, 3}, {9, 3}, {6, 3}, {3, 3}}));
    EXPECT_EQ(PixelsOf(7, 0, 7, 6, true), (std::vector<Pixel>{{7, 0}, {7, 3}, {7, 6}}));
    EXPECT_EQ(PixelsOf(2, 8, 3, 8, true), (std::vector<Pixel>{{2, 8}}));
}

TEST(LinePixels, ARowsNeighboursComeAsOneRun)
{
    std::vector<PixelRun> runs;
    // The line changes row once, so two runs are expected. The test requires them to adjoin
    // without gap or overlap, but does not fix the column of the change.
    ForEachLineRun(0, 0, 9, 1, false, [&](const PixelRun& run) { runs.push_back(run); });
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].left, 0);
    EXPECT_EQ(runs[0].right + 1, runs[1].left);
    EXPECT_EQ(runs[1].right, 9);
    // The callback appends, so the first line's runs must go before the second is walked.
    runs.clear();
    // Walked from right to left, a run still reports its smaller column as left.
    ForEachLineRun(9, 1, 0, 1, false, [&](const PixelRun& run) { runs.push_back(run); });
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].left, 0);
    EXPECT_EQ(runs[0].right, 9);
}

// A line walked only within bounds, as a partial repaint does, lights there
// exactly the pixels of the whole line, whichever way it runs.
TEST(LinePixels, WithinBoundsAreTheWholeLinesPixelsThere)
{
    std::vector<Line> lines{{2, 3, 90, 3},   {90, 3, 2, 3},   {5, -10, 5, 80}, {0, 0, 35, 100},  {35, 100, 0, 0},
                            {0, 100, 35, 0}, {-20, 7, 50, -3}, {12, 12, 12, 12}, {-40, -40, 80, 80}, {3, 60, 97, 2}};
    // Bounds include all four edges, so the second box holds one pixel. The last has left beyond
    // right and is empty: nothing may be lit in it.
    std::vector<PixelBounds> boxes{{10, 10, 40, 30}, {0, 0, 0, 0}, {-30, -30, 5, 200}, {33, -5, 34, 90}, {50, 50, 49, 60}};
    // And lines and boxes of every slant and size, the same each run.
    unsigned seed = 12345;
    const auto next = [&seed](int span) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on each platform.
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly, hence the shift. A span of 200 gives
        // values from -100 to 99.
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(span)) - span / 2;
    };
    for (int i = 0; i < 60; ++i)
        lines.push_back({next(200), next(200), next(200), next(200)});
    for (int i = 0; i < 20; ++i) {
        const int left = next(160);
        const int top = next(160);
        // next(60) is at least -30, so the added size is 0 to 59 and these boxes are never empty.
        boxes.push_back({left, top, left + next(60) + 30, top + next(60) + 30});
    }
    for (const Line& line : lines) {
        for (const bool dotted : {false, true}) {
            for (const PixelBounds& box : boxes) {
                // The reference result: the whole line is walked, then filtered by the box.
                std::vector<Pixel> expected;
                for (const Pixel& pixel : PixelsOf(line.x0, line.y0, line.x1, line.y1, dotted))
                    if (pixel.first >= box.left && pixel.first <= box.right && pixel.second >= box.top &&
                        pixel.second <= box.bottom)
                        expected.push_back(pixel);
                std::vector<Pixel> within;
                ForEachLineRunWithin(line.x0, line.y0, line.x1, line.y1, dotted, box, [&](const PixelRun& run) {
                    for (int x = run.left; x <= run.right; ++x)
                        within.emplace_back(x, run.y);
                });
                // Sorting takes the order of the runs out of the comparison but keeps repeats, so
                // a pixel lit twice still fails.
                std::sort(expected.begin(), expected.end());
                std::sort(within.begin(), within.end());
                EXPECT_EQ(within, expected) << line.x0 << "," << line.y0 << " to " << line.x1 << "," << line.y1
                                            << (dotted ? " dotted" : "") << " in " << box.left << "," << box.top;
            }
        }
    }
}

TEST(LinePixels, EndsAtTheLimitsOfIntDoNotOverflow)
{
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    // Three diagonal pixels that touch both limits of int, where stepping once past the end would
    // overflow.
    EXPECT_EQ(PixelsOf(kHighest - 2, kLowest, kHighest, kLowest + 2, false),
              (std::vector<Pixel>{{kHighest - 2, kLowest}, {kHighest - 1, kLowest + 1}, {kHighest, kLowest + 2}}));
    // Walked from far away into a small box, the line still meets it where
    // it should: the middle of this one crosses the centre.
    std::vector<Pixel> within;
    // The line spans 4294967295 steps on each axis, a difference that does not fit in int.
    ForEachLineRunWithin(kLowest, kLowest, kHighest, kHighest, false, PixelBounds{-1, -1, 1, 1},
                         [&](const PixelRun& run) {
                             for (int x = run.left; x <= run.right; ++x)
                                 within.emplace_back(x, run.y);
                         });
    EXPECT_EQ(within, (std::vector<Pixel>{{-1, -1}, {0, 0}, {1, 1}}));
}

} // namespace
