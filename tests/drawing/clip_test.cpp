// Cutting segments and dot boxes down to the area a canvas can show.
#include "drawing/clip.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>

using drawing::BoxMeetsArea;
using drawing::ClipPoint;
using drawing::ClipSegment;
using drawing::ClipToArea;
using drawing::Rect;

namespace drawing {

// How a failing case shows the segment it got.
void PrintTo(const ClipSegment& segment, std::ostream* out)
{
    *out << "(" << segment.from.x << ", " << segment.from.y << ") to (" << segment.to.x << ", " << segment.to.y << ")";
}

} // namespace drawing

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Columns and rows 0 to 100, both ends included.
constexpr Rect kArea{0, 0, 101, 101};

// Gives the expected value the same optional type as the result, so that a row holding
// std::nullopt and a row holding a segment go through one comparison.
std::optional<ClipSegment> Segment(double x0, double y0, double x1, double y1)
{
    return ClipSegment{{x0, y0}, {x1, y1}};
}

TEST(ClipToArea, KeepsWhatLiesInTheAreaInTheSameDirection)
{
    // Overlapping bounds are not enough to be visible: from (-50, 40) to (40, -50) x + y stays at
    // -10, so the line passes outside the corner (0, 0). With x + y at 0 it meets the area in that
    // corner alone, which gives a segment of no length rather than nothing. The rows from kMin to
    // kMax span 2^32 - 1, more than an int difference can hold.
    const struct {
        const char* name;
        int x0, y0, x1, y1;
        std::optional<ClipSegment> expected;
    } cases[] = {
        {"inside", 10, 20, 90, 80, Segment(10, 20, 90, 80)},
        {"outside, beside", 110, 0, 200, 100, std::nullopt},
        {"outside, past a corner", -50, 40, 40, -50, std::nullopt},
        {"crossing the left edge", -100, 50, 50, 50, Segment(0, 50, 50, 50)},
        {"crossing the bottom edge, upward", 50, 300, 50, 50, Segment(50, 100, 50, 50)},
        {"crossing two edges", -100, 50, 200, 50, Segment(0, 50, 100, 50)},
        {"crossing two edges, diagonally", -50, -50, 150, 150, Segment(0, 0, 100, 100)},
        {"touching a corner", -10, 10, 10, -10, Segment(0, 0, 0, 0)},
        {"lying on an edge", -20, 100, 120, 100, Segment(0, 100, 100, 100)},
        {"a single point inside", 30, 30, 30, 30, Segment(30, 30, 30, 30)},
        {"a single point outside", 130, 30, 130, 30, std::nullopt},
        {"from the int limits", kMin, 50, kMax, 50, Segment(0, 50, 100, 50)},
        {"to the int limits, diagonally", 50, 50, kMax, kMax, Segment(50, 50, 100, 100)},
        {"between int limits, outside", kMin, kMin, kMax, kMin, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipToArea(c.x0, c.y0, c.x1, c.y1, kArea), c.expected) << c.name;
}

TEST(ClipToArea, SteepSegmentToTheIntLimitKeepsItsCourse)
{
    // A line from the middle towards a point pinned far above: the visible
    // part must leave through the top edge where the real line does.
    const auto visible = ClipToArea(50, 50, 50 + 1000, kMin, kArea);
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(visible);
    EXPECT_EQ(visible->from, (ClipPoint{50, 50}));
    // Compared exactly: the cut end lies on the edge itself, not merely near it.
    EXPECT_EQ(visible->to.y, 0.0);
    // The line climbs 50 of its 50 - kMin rows before the top edge, so x has moved by 50000 /
    // 2147483698, about 0.000023. The tolerance is far smaller than that, so an end left at
    // exactly 50 fails. Writing 50.0 makes the subtraction one of doubles, as 50 - kMin overflows
    // an int.
    EXPECT_NEAR(visible->to.x, 50.0 + 1000.0 * 50.0 / (50.0 - kMin), 1e-9);
}

TEST(BoxMeetsArea, TellsBoxesThatShowFromThoseThatCannot)
{
    // Both corners of a box belong to it, while the right and bottom of kArea are the first column
    // and row outside. A box starting at column 100 or ending at 0 therefore meets the area, and
    // one starting at row 101 or ending at column -1 does not.
    const struct {
        const char* name;
        int x1, y1, x2, y2;
        bool meets;
    } cases[] = {
        {"inside", 10, 10, 20, 20, true},
        {"over the left edge", -5, 10, 5, 20, true},
        {"touching the right edge", 100, 10, 110, 20, true},
        {"touching a corner", -10, -10, 0, 0, true},
        {"just beyond the bottom", 10, 101, 20, 111, false},
        {"left of it", -20, 10, -1, 20, false},
        {"around all of it", -10, -10, 110, 110, true},
        {"at the int limits", kMax - 10, kMin, kMax, kMin + 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxMeetsArea(c.x1, c.y1, c.x2, c.y2, kArea), c.meets) << c.name;
}

} // namespace

namespace {

using drawing::CutStraightLine;
using drawing::StraightLine;

// Columns and rows 10 to 19, a pen reaching 2 beyond, dots every 3 pixels.
constexpr Rect kPainted{10, 10, 20, 20};
constexpr int kReach = 2;
constexpr int kPeriod = 3;

// The needed columns and rows run from 10 - 2 = 8 to 19 + 2 = 21. A start before them advances by
// whole periods, so the dashes keep their phase, and stays one period further back than it could.
// Going backward from 100, the distance to 21 is 79, which holds 26 periods; 25 of them are taken
// and the start becomes 100 - 75 = 25. The far end can stop right at the limit, because dashes are
// counted from the start. Slanting lines are kept whole or dropped, not shortened.
TEST(CutStraightLine, KeepsWhatLightsTheAreaAndTheDashesWhereTheyWere)
{
    // From kMin the distance to column 8 is 2147483656, beyond an int. It holds 715827885 whole
    // periods, and advancing by one fewer lands on column 4.
    const struct {
        const char* name;
        StraightLine line;
        int period;
        std::optional<StraightLine> expected;
    } cases[] = {
        // From column 0 the first needed column is 8: the start moves on by
        // one period, keeping one more before it, and the end stops at 21.
        {"level, forward", {0, 15, 100, 15}, kPeriod, StraightLine{3, 15, 21, 15}},
        {"level, backward", {100, 15, 0, 15}, kPeriod, StraightLine{25, 15, 8, 15}},
        {"upright, downward", {15, -50, 15, 50}, kPeriod, StraightLine{15, 4, 15, 21}},
        {"upright, upward", {15, 50, 15, -50}, kPeriod, StraightLine{15, 26, 15, 8}},
        {"solid, any start", {0, 15, 100, 15}, 1, StraightLine{7, 15, 21, 15}},
        {"a start less than two periods before", {4, 15, 100, 15}, kPeriod, StraightLine{4, 15, 21, 15}},
        {"no whole period", {0, 15, 100, 15}, 0, StraightLine{0, 15, 21, 15}},
        {"inside", {12, 15, 18, 15}, kPeriod, StraightLine{12, 15, 18, 15}},
        {"within the pen's reach below", {0, 21, 100, 21}, kPeriod, StraightLine{3, 21, 21, 21}},
        {"beyond the pen's reach below", {0, 22, 100, 22}, kPeriod, std::nullopt},
        {"ending before the area", {0, 15, 7, 15}, kPeriod, std::nullopt},
        {"ending within the pen's reach", {0, 15, 8, 15}, kPeriod, StraightLine{3, 15, 8, 15}},
        {"a point inside", {15, 15, 15, 15}, kPeriod, StraightLine{15, 15, 15, 15}},
        {"a point outside", {15, 40, 15, 40}, kPeriod, std::nullopt},
        {"slanting, across", {0, 0, 30, 30}, kPeriod, StraightLine{0, 0, 30, 30}},
        {"slanting, within the pen's reach", {21, 0, 40, 9}, kPeriod, StraightLine{21, 0, 40, 9}},
        {"slanting, beyond the pen's reach", {22, 0, 40, 9}, kPeriod, std::nullopt},
        {"slanting, beside", {0, 40, 30, 70}, kPeriod, std::nullopt},
        {"level, from the int limits", {kMin, 15, kMax, 15}, kPeriod, StraightLine{4, 15, 21, 15}},
        {"slanting, between the int limits", {kMin, kMin, kMax, kMax}, kPeriod, StraightLine{kMin, kMin, kMax, kMax}},
    };
    for (const auto& c : cases) {
        const auto cut = CutStraightLine(c.line, kPainted, c.period, kReach);
        // Both must agree on having a value before the comparison below dereferences them.
        ASSERT_EQ(cut.has_value(), c.expected.has_value()) << c.name;
        if (cut) {
            EXPECT_EQ(*cut, *c.expected) << c.name << ": " << cut->x0 << "," << cut->y0 << " to " << cut->x1 << ","
                                         << cut->y1;
        }
    }
}

} // namespace
