// The rebuilt signal: eight vertices in the dots' columns, or the 71-vertex
// curve at the accumulated positions.
#include "plot_fixture.h"

#include "dct/curve_positions.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using PlotSignalTest = PlotTest;

// Paints the plot on a recording canvas and checks the calls made after the last dot, which trace
// the rebuilt signal. Both the eight-point and the show-all mode are compared with the recorded
// dots, or with columns and rows worked out again here. Samples and coefficient count have to be
// set on the model before Paint, since the canvas it returns holds the drawing as it was at that
// moment.
constexpr std::array<double, dct::kBlockLength> kMixedSamples{10, -20, 300, 40, 0, 77, 128, 255};

TEST_F(PlotSignalTest, CurveColumnsLieOneRightOfTheDotsNearWholePositions)
{
    const RecordingCanvas canvas = Paint(kDesignWidth, kDesignHeight, true);
    const std::vector<CanvasCall> curve = canvas.Signal();
    const std::vector<CanvasCall> dots = canvas.Ellipses();

    struct Case {
        std::size_t vertex;
        int column;
        int dotColumn;
    };
    // Between columns 40 and 387 one position is 347 / 7 = 49.57 pixels wide. Position 1 falls at
    // 89.57, which the curve rounds to 90 and the dot cuts to 89.
    const Case cases[]{{0, 40, 40}, {10, 90, 89}, {30, 189, 188}, {50, 288, 287}, {70, 387, 387}};
    ASSERT_EQ(curve.size(), 71u);
    ASSERT_EQ(dots.size(), 8u);
    for (const Case& c : cases) {
        EXPECT_EQ(curve[c.vertex].x1, c.column) << "vertex " << c.vertex;
        EXPECT_EQ(dots[c.vertex / 10].CentreX(), c.dotColumn) << "vertex " << c.vertex;
    }
}

// A box of 780 by 680 gives 100 pixels per position and one pixel per unit of
// value, so each vertex tells at which position the signal was evaluated.
class PlotSignalPathTest : public PlotTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlotSignalPathTest, IsOnePathWithAVertexAtEachPositionInIncreasingOrder)
{
    const bool showAll = GetParam();
    SetSamples({255, 0, 0, 90, 0, 0, 200, 30});
    // With five of eight coefficients the signal need not meet the samples, so the expected rows
    // come from EvaluateIDCT.
    model_.CoefficientCount = 5;
    constexpr auto kCurve = dct::CurvePositions();
    const std::vector<double> positions =
        showAll ? std::vector<double>(kCurve.begin(), kCurve.end()) : std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7};

    const std::vector<CanvasCall> signal = Paint(780, 680, showAll).Signal();

    ASSERT_EQ(signal.size(), positions.size());
    for (std::size_t k = 0; k < signal.size(); ++k) {
        const CanvasOp op = k == 0 ? CanvasOp::MoveTo : CanvasOp::LineTo;
        // Rounded, not cut: a position accumulated to just under 0.8 must still give 80 + 40 =
        // 120.
        const int column = static_cast<int>(std::lround(positions[k] * 100.0)) + 40;
        // Rows are cut, not rounded, and count down from 640, the row of -300: a value of 90 gives
        // 640 - 390 = 250.
        const int row = static_cast<int>(std::trunc(640.0 - (EvaluateIDCT(model_, positions[k]) + 300.0)));
        EXPECT_EQ(signal[k], (CanvasCall{op, column, row})) << "vertex " << k;
    }
}

std::string ModeName(const ::testing::TestParamInfo<bool>& mode)
{
    return mode.param ? "ShowAll" : "EightPoints";
}

INSTANTIATE_TEST_SUITE_P(BothModes, PlotSignalPathTest, ::testing::Values(false, true), ModeName);

TEST_F(PlotSignalTest, OneCoefficientGivesAHorizontalLineAtTheMean)
{
    SetSamples({0, 32, 64, 96, 128, 160, 192, 224});
    model_.CoefficientCount = 1;
    for (const bool showAll : {false, true}) {
        for (const CanvasCall& vertex : Paint(kDesignWidth, kDesignHeight, showAll).Signal())
            EXPECT_EQ(vertex.y1, 91) << "show all " << showAll; // the row of the mean, 112
    }
}

TEST_F(PlotSignalTest, AllCoefficientsPassThroughTheDotCentres)
{
    SetSamples(kMixedSamples);
    const RecordingCanvas canvas = Paint(kDesignWidth, kDesignHeight, false);
    const std::vector<CanvasCall> dots = canvas.Ellipses();
    const std::vector<CanvasCall> vertices = canvas.Signal();

    ASSERT_EQ(dots.size(), 8u);
    ASSERT_EQ(vertices.size(), 8u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(vertices[i].x1, dots[i].CentreX()) << "vertex " << i;
        // One row of slack for rounding in the transform: 300 works out at row 40 exactly, so a
        // rebuilt value a hair above it is cut to 39.
        EXPECT_LE(std::abs(vertices[i].y1 - dots[i].CentreY()), 1) << "vertex " << i;
    }
}

TEST_F(PlotSignalTest, EachPaintReadsTheStateAndSizeAfresh)
{
    const RecordingCanvas first = Paint(kDesignWidth, kDesignHeight, false);
    EXPECT_EQ(first.Ellipses().at(3).CentreY(), 122);
    EXPECT_EQ(first.Signal().at(3).y1, 122);

    SetSamples({0, 0, 0, 100});
    const RecordingCanvas changedSample = Paint(kDesignWidth, kDesignHeight, false);
    EXPECT_EQ(changedSample.Ellipses().at(3).CentreY(), 94);
    EXPECT_NEAR(changedSample.Signal().at(3).y1, 94, 1);

    model_.CoefficientCount = 1;
    const RecordingCanvas changedCount = Paint(kDesignWidth, kDesignHeight, false);
    EXPECT_EQ(changedCount.Signal().at(3).y1, changedCount.Signal().at(0).y1);

    const RecordingCanvas resized = Paint(500, kDesignHeight, false);
    // The right side of the frame follows the new width: 500 - 40 = 460.
    EXPECT_EQ(resized.calls.at(2), MoveTo(460, 40));
}

} // namespace
