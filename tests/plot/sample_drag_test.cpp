// Dragging a dot: the dot the pointer grabs, and the sample a row stands for,
// checked against where the plot then draws that dot.
#include "plot_fixture.h"
#include "plot/sample_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

using plot::DrawPlot;
using plot::PlotGeometry;
using plot::SampleDotAt;
using plot::SampleForRow;

namespace {

using SampleDragTest = PlotTest;

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// The row DrawPlot centres the dot of sample 3 on, with that sample at value.
int DrawnRow(int width, int height, int value)
{
    DctModel model;
    model.Samples[2] = value;
    RecordingCanvas canvas;
    DrawPlot(canvas, width, height, model, false);
    const auto dot = std::find_if(canvas.calls.begin(), canvas.calls.end(),
                                  [](const CanvasCall& call) { return call.op == CanvasOp::Ellipse; });
    return (dot + 2)->CentreY();
}

// Whether any whole number near the value under row y is drawn on row y.
bool RowHoldsAWholeNumber(const PlotGeometry& plot, int y)
{
    // The squat box gives a row 40 whole numbers.
    const double edge = std::round(plot.ValueAt(y));
    for (double value = edge - 60; value <= edge + 60; ++value)
        if (plot.Row(value) == y)
            return true;
    return false;
}

struct BoxSize {
    int width;
    int height;
};

TEST_F(SampleDragTest, DotReleasedOnARowIsDrawnOnThatRow)
{
    // The designed box, the one whose +300 line moves up a row, a tall one
    // with more rows than whole numbers between them, a squat one and a
    // mirrored one below 80 pixels high.
    for (const BoxSize& box : {BoxSize{427, 244}, BoxSize{427, 195}, BoxSize{600, 1400}, BoxSize{300, 95},
                              BoxSize{427, 50}}) {
        const PlotGeometry plot(box.width, box.height);
        for (int y = -40; y < box.height + 40; ++y) {
            SCOPED_TRACE(testing::Message() << box.width << "x" << box.height << " row " << y);
            const int sample = SampleForRow(plot, y, 0);
            const int drawn = DrawnRow(box.width, box.height, sample);
            if (RowHoldsAWholeNumber(plot, y))
                EXPECT_EQ(drawn, y);
            else
                EXPECT_EQ(std::abs(drawn - y), 1);
        }
    }
}

TEST_F(SampleDragTest, RowsPickTheMiddleWholeNumberOfTheirShare)
{
    // On the designed box each row holds three or four whole numbers; the
    // one nearest the row's middle is taken, so the +100 line reads 101 and
    // the zero line 0 or 1 but never the edge of the next row.
    const PlotGeometry plot(427, 244);
    EXPECT_EQ(SampleForRow(plot, 94, 0), 101);
    EXPECT_EQ(plot.Row(SampleForRow(plot, 122, 0)), 122);
    EXPECT_EQ(SampleForRow(plot, 204, 0), -302);
}

TEST_F(SampleDragTest, FarRowsAreClampedToTheIntRange)
{
    const PlotGeometry upright(427, 244);
    EXPECT_EQ(SampleForRow(upright, kIntMin, 0), kIntMax);
    EXPECT_EQ(SampleForRow(upright, kIntMax, 0), kIntMin);
    const PlotGeometry mirrored(427, 20);
    EXPECT_EQ(SampleForRow(mirrored, kIntMin, 0), kIntMin);
    EXPECT_EQ(SampleForRow(mirrored, kIntMax, 0), kIntMax);
    // The row of the largest sample still reads as that row; the one above
    // it would be beyond int.
    const int top = upright.Row(kIntMax);
    EXPECT_EQ(upright.Row(SampleForRow(upright, top, 0)), top);
    EXPECT_EQ(SampleForRow(upright, top - 1, 0), kIntMax);
}

TEST_F(SampleDragTest, BoxWithoutValueAxisKeepsTheSample)
{
    const PlotGeometry flat(427, 80);
    for (const int y : {0, 40, 41, kIntMin, kIntMax})
        EXPECT_EQ(SampleForRow(flat, y, 77), 77);
}

struct HitCase {
    const char* what;
    int dx;
    int dy;
    std::optional<int> expected;
};

TEST_F(SampleDragTest, PointerGrabsADotWithinItsRadiusAndALittleMore)
{
    SetSamples({0, 100, 200, -100, 0, 0, 0, 1000});
    const PlotGeometry plot(427, 244);
    const int x = plot.Column(2);
    const int y = plot.Row(200);
    for (const HitCase& hit : {HitCase{"centre", 0, 0, 2}, HitCase{"edge", 5, 0, 2}, HitCase{"slack below", 0, 8, 2},
                              HitCase{"slack left", -8, 0, 2}, HitCase{"diagonal inside", 5, -6, 2},
                              HitCase{"just beyond", 0, 9, std::nullopt},
                              HitCase{"diagonal beyond", 6, -6, std::nullopt}}) {
        SCOPED_TRACE(hit.what);
        EXPECT_EQ(SampleDotAt(plot, model_.Samples, x + hit.dx, y + hit.dy), hit.expected);
    }
    // A dot outside the box is still where its sample says, and far rows
    // are no dot at all.
    EXPECT_EQ(SampleDotAt(plot, model_.Samples, plot.Column(7), plot.Row(1000)), 7);
    EXPECT_EQ(SampleDotAt(plot, model_.Samples, plot.Column(7), kIntMax), std::nullopt);
}

TEST_F(SampleDragTest, OverlappingDotsGiveTheNearest)
{
    // 100 pixels wide: the dots stand less than three columns apart.
    const PlotGeometry narrow(100, 244);
    EXPECT_EQ(SampleDotAt(narrow, model_.Samples, narrow.Column(3), narrow.Row(0)), 3);
    EXPECT_EQ(SampleDotAt(narrow, model_.Samples, narrow.Column(7) + 4, narrow.Row(0)), 7);
    // 80 wide: all in one column, the first one wins.
    const PlotGeometry squeezed(80, 244);
    EXPECT_EQ(SampleDotAt(squeezed, model_.Samples, 40, squeezed.Row(0)), 0);
}

} // namespace
