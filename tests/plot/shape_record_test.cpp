// Two drawings of one area compared shape by shape: the areas to paint again
// cover every shape that came, went or changed ink, and nothing else far off.
#include "plot/plot.h"
#include "drawing/shape_record.h"
#include "model_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using plot::DrawPlot;

using drawing::Canvas;
using drawing::ChangedAreas;
using drawing::Colour;
using drawing::DrawnShape;
using drawing::Rect;
using drawing::ShapeRecorder;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

std::vector<DrawnShape> Record(const std::function<void(Canvas&)>& draw)
{
    ShapeRecorder recorder;
    draw(recorder);
    return recorder.shapes;
}

bool Covers(const std::vector<Rect>& areas, int x, int y)
{
    for (const Rect& box : areas)
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
            return true;
    return false;
}

// A frame line that never changes, and a dot at (x, y), black or grey.
std::function<void(Canvas&)> Scene(int x, int y, bool grey = false)
{
    return [=](Canvas& canvas) {
        canvas.SetPenColor(canvas.Black());
        canvas.MoveTo(10, 290);
        canvas.LineTo(390, 290);
        const Colour colour = grey ? canvas.Grey() : canvas.Black();
        canvas.SetPenColor(colour);
        canvas.SetBrushColor(colour);
        canvas.Ellipse(x - 3, y - 3, x + 4, y + 4);
    };
}

TEST(ShapeRecordTest, TheSameDrawingChangesNothing)
{
    const auto drawing = Record(Scene(50, 60));
    EXPECT_TRUE(ChangedAreas(drawing, drawing, kWidth, kHeight).empty());
    // Nor does the same drawing in another order.
    const auto reordered = Record([](Canvas& canvas) {
        canvas.SetPenColor(canvas.Black());
        canvas.SetBrushColor(canvas.Black());
        canvas.Ellipse(47, 57, 54, 64);
        canvas.MoveTo(10, 290);
        canvas.LineTo(390, 290);
    });
    EXPECT_TRUE(ChangedAreas(drawing, reordered, kWidth, kHeight).empty());
}

TEST(ShapeRecordTest, AMovedOrRecolouredDotNeedsItsOldAndNewPlaceAndNoMore)
{
    struct Case {
        const char* what;
        bool grey;
        int x;
        int y;
    };
    for (const Case& c : {Case{"moved", false, 200, 100}, Case{"recoloured", true, 50, 60}}) {
        const auto areas =
            ChangedAreas(Record(Scene(50, 60)), Record(Scene(c.x, c.y, c.grey)), kWidth, kHeight);
        for (const auto& [x, y] : {std::pair{47, 57}, std::pair{53, 63}, std::pair{c.x - 3, c.y - 3},
                                   std::pair{c.x + 3, c.y + 3}})
            EXPECT_TRUE(Covers(areas, x, y)) << c.what << " " << x << "," << y;
        EXPECT_FALSE(Covers(areas, 300, 290)) << c.what; // the unchanged frame line
        EXPECT_FALSE(Covers(areas, 120, 200)) << c.what;
    }
}

TEST(ShapeRecordTest, ShapesThatMeetBecomeOneArea)
{
    const auto polyline = [](int middle) {
        return [middle](Canvas& canvas) {
            canvas.MoveTo(0, 100);
            canvas.LineTo(100, middle);
            canvas.LineTo(200, 100);
        };
    };
    const auto areas = ChangedAreas(Record(polyline(50)), Record(polyline(150)), kWidth, kHeight);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_TRUE(Covers(areas, 0, 100) && Covers(areas, 100, 50) && Covers(areas, 100, 150) && Covers(areas, 200, 100));
}

// A long slanting line that moves is repainted along itself, not over the
// whole box it spans: at 3840 by 2160 that box is most of the plot.
TEST(ShapeRecordTest, AMovedSlantIsRepaintedAlongItself)
{
    const auto slant = [](int end) {
        return [end](Canvas& canvas) {
            canvas.MoveTo(0, 0);
            canvas.LineTo(1000, end);
        };
    };
    const auto areas = ChangedAreas(Record(slant(1000)), Record(slant(990)), 1200, 1200);
    for (int step = 0; step <= 1000; step += 10)
        EXPECT_TRUE(Covers(areas, step, step) && Covers(areas, step, step * 990 / 1000)) << step;
    long long area = 0;
    for (const Rect& box : areas)
        area += static_cast<long long>(box.right - box.left) * (box.bottom - box.top);
    EXPECT_LT(area, 1000LL * 1000 / 3);
    EXPECT_FALSE(Covers(areas, 900, 100));
    EXPECT_FALSE(Covers(areas, 100, 900));
}

// Far-off coordinates, as int-limit samples give, are cut to the area
// without overflow; a changed text, of unknown extent, takes the whole area.
TEST(ShapeRecordTest, AreasStayInsideTheBoxWhateverIsDrawn)
{
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    const auto far = [&](int end) {
        return [=](Canvas& canvas) {
            canvas.MoveTo(kLowest, kLowest);
            canvas.LineTo(end, kHighest);
            canvas.FillRect(kHighest, kHighest, kLowest, kLowest);
        };
    };
    for (const Rect& box : ChangedAreas(Record(far(kHighest)), Record(far(kLowest)), kWidth, kHeight))
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= kWidth && box.bottom <= kHeight &&
                    box.left < box.right && box.top < box.bottom);
    const auto text = [](const char* words) {
        return [=](Canvas& canvas) { canvas.RightAlignedText(40, 20, words); };
    };
    EXPECT_EQ(ChangedAreas(Record(text("1.0")), Record(text("2.0")), kWidth, kHeight),
              (std::vector{Rect{0, 0, kWidth, kHeight}}));
    EXPECT_TRUE(ChangedAreas({}, {}, 0, 0).empty());
    EXPECT_TRUE(ChangedAreas(Record(Scene(5, 5)), {}, -10, -10).empty());
}

// Dragging one sample of the line through eight points with every
// coefficient used changes the plot about that sample: the rest of it, where
// the rebuilt signal stays within rounding of the samples, is a small share.
TEST(ShapeRecordTest, ADraggedSampleChangesLittleOfThePlot)
{
    const auto plot = [](double third) {
        return [third](Canvas& canvas) { DrawPlot(canvas, 854, 488, ModelOf({0, 0, third, 0, 0, 0, 0, 0}), false); };
    };
    const auto areas = ChangedAreas(Record(plot(0)), Record(plot(200)), 854, 488);
    long long area = 0;
    for (const Rect& box : areas)
        area += static_cast<long long>(box.right - box.left) * (box.bottom - box.top);
    EXPECT_LT(area, 854LL * 488 / 3);
    EXPECT_FALSE(Covers(areas, 854 - 50, 30)) << "the top right, far from sample 3";
}

} // namespace
