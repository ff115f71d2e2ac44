// Frame, grid, zero line and dots: where they land for the designed paint box
// and for boxes too small for the margins.
#include "plot_fixture.h"

#include <vector>

namespace {

using PlotLayoutTest = PlotTest;

TEST_F(PlotLayoutTest, DrawsFrameGridAndZeroLineWithEachPenSetBeforeUse)
{
    const std::vector<CanvasCall> expected{
        Op(CanvasOp::PenSolid), Op(CanvasOp::PenBlack),
        MoveTo(387, 40), LineTo(387, 204), LineTo(40, 204), LineTo(40, 40),
        Op(CanvasOp::PenDot),
        MoveTo(40, 108), LineTo(387, 108), MoveTo(40, 94), LineTo(387, 94),
        MoveTo(40, 81), LineTo(387, 81), MoveTo(40, 67), LineTo(387, 67),
        MoveTo(40, 53), LineTo(387, 53), MoveTo(40, 40), LineTo(387, 40),
        MoveTo(40, 135), LineTo(387, 135), MoveTo(40, 149), LineTo(387, 149),
        MoveTo(40, 163), LineTo(387, 163), MoveTo(40, 176), LineTo(387, 176),
        MoveTo(40, 190), LineTo(387, 190),
        Op(CanvasOp::PenSolid),
        MoveTo(40, 122), LineTo(387, 122),
        Op(CanvasOp::BrushBlack), Op(CanvasOp::BrushSolid),
    };
    const RecordingCanvas canvas = Paint(kDesignWidth, kDesignHeight, false);

    ASSERT_GE(canvas.calls.size(), expected.size());
    const std::vector<CanvasCall> prefix(canvas.calls.begin(),
                                         canvas.calls.begin() + static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(prefix, expected);
    // Nothing changes pen or brush after this, so dots and signal are solid black.
    for (auto call = canvas.calls.begin() + static_cast<std::ptrdiff_t>(expected.size()); call != canvas.calls.end(); ++call)
        EXPECT_TRUE(call->op == CanvasOp::Ellipse || call->op == CanvasOp::MoveTo || call->op == CanvasOp::LineTo);
}

TEST_F(PlotLayoutTest, DotsAreTenPixelBoxesInTheirColumnsAtTheZeroRow)
{
    // The eighth column is 387 only if 7 * sx + 40 stays in double.
    const int columns[dct::kBlockLength]{40, 89, 139, 188, 238, 287, 337, 387};
    const std::vector<CanvasCall> dots = Paint(kDesignWidth, kDesignHeight, false).Ellipses();

    ASSERT_EQ(dots.size(), 8u);
    for (std::size_t i = 0; i < dots.size(); ++i)
        EXPECT_EQ(dots[i], Ellipse(columns[i] - 5, 117, columns[i] + 5, 127)) << "dot " << i;
}

TEST_F(PlotLayoutTest, DotsShowTheSamplesThemselves)
{
    struct Case {
        double sample;
        int row;
    };
    // 1000 and -1000 fall outside the paint box, above and below it.
    const Case cases[]{{0, 122}, {100, 94}, {1000, -151}, {-1000, 395}};
    for (const Case& c : cases) {
        // A count of 1 keeps the rebuilt signal far from the sample, so the dot
        // cannot be taken from it.
        SetSamples({c.sample});
        model_.CoefficientCount = 1;
        const std::vector<CanvasCall> dots = Paint(kDesignWidth, kDesignHeight, false).Ellipses();
        ASSERT_EQ(dots.size(), 8u);
        EXPECT_EQ(dots[0].CentreY(), c.row) << "sample " << c.sample;
        EXPECT_EQ(dots[1].CentreY(), 122) << "sample " << c.sample;
    }
}

TEST_F(PlotLayoutTest, TopGridLineRisesAboveTheFrameWhenTheScaleRoundsUp)
{
    const RecordingCanvas canvas = Paint(kDesignWidth, 195, false);

    EXPECT_EQ(canvas.DottedRows().at(5), 39);
    EXPECT_EQ(canvas.calls.at(2), MoveTo(387, 40));
    EXPECT_EQ(canvas.calls.at(5), LineTo(40, 40));
}

// With no room between the margins, every point collapses onto the margin:
// a width of 80 puts every column at 40, a height of 80 every row.
TEST_F(PlotLayoutTest, SizeOfBothMarginsCollapsesEverythingOntoTheMargin)
{
    struct Case {
        int width;
        int height;
        bool columns; // which coordinate collapses
    };
    const Case cases[]{{80, kDesignHeight, true}, {kDesignWidth, 80, false}};
    SetSamples({10, -20, 300, 40, 0, 77, 128, 255});
    for (const Case& c : cases) {
        for (const bool showAll : {false, true}) {
            const RecordingCanvas canvas = Paint(c.width, c.height, showAll);
            for (const CanvasCall& call : canvas.calls) {
                int coordinate = 40;
                if (call.op == CanvasOp::Ellipse)
                    coordinate = c.columns ? call.CentreX() : call.CentreY();
                else if (call.op == CanvasOp::MoveTo || call.op == CanvasOp::LineTo)
                    coordinate = c.columns ? call.x1 : call.y1;
                EXPECT_EQ(coordinate, 40) << c.width << "x" << c.height << " show all " << showAll;
            }
        }
    }
}

TEST_F(PlotLayoutTest, ZeroWidthMirrorsThePositions)
{
    const int columns[dct::kBlockLength]{40, 28, 17, 5, -5, -17, -28, -40};
    const RecordingCanvas points = Paint(0, kDesignHeight, false);
    const RecordingCanvas curve = Paint(0, kDesignHeight, true);

    EXPECT_EQ(points.calls.at(2), MoveTo(-40, 40));
    EXPECT_EQ(points.calls.at(4), LineTo(40, 204));
    const std::vector<CanvasCall> dots = points.Ellipses();
    const std::vector<CanvasCall> vertices = points.Signal();
    ASSERT_EQ(dots.size(), 8u);
    ASSERT_EQ(vertices.size(), 8u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].CentreX(), columns[i]) << "dot " << i;
        EXPECT_EQ(vertices[i].x1, columns[i]) << "vertex " << i;
    }

    const std::vector<CanvasCall> curveVertices = curve.Signal();
    ASSERT_EQ(curveVertices.size(), 71u);
    EXPECT_EQ(curveVertices[10].x1, 29);
    EXPECT_EQ(curveVertices[70].x1, -39); // a half added to -40 truncates toward zero
}

} // namespace
