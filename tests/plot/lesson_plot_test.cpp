// The lessons' plots: quantisation off draws the row plot itself, on it draws
// the quantised row last over the exact one in grey; the exercise draws its
// target grey and the student's sum black.
#include "plot_fixture.h"

#include "dct/curve_positions.h"
#include "dct/quantisation.h"
#include "dct/signal_exercise.h"
#include "plot/exercise_plot.h"
#include "plot/plot_geometry.h"
#include "plot/quantised_plot.h"

#include <algorithm>
#include <cstddef>
#include <vector>

using plot::DrawExercisePlot;
using plot::DrawQuantisedPlot;
using plot::PlotGeometry;

namespace {

// The eight samples all differ, so a swapped or shifted sample changes the expected path.
constexpr dct::SampleBlock kRow{12, 200, 37, 255, 90, 0, 140, 66};

// Paints at the same design size as the fixture's Paint, which lets the tests compare the two
// recordings call by call.
RecordingCanvas QuantisedPaint(const DctModel& model, const dct::Quantisation& quantisation, bool showAll)
{
    RecordingCanvas canvas;
    DrawQuantisedPlot(canvas, kDesignWidth, kDesignHeight, model, quantisation, showAll);
    return canvas;
}

// The path of pen moves after the last colour change to black.
std::vector<CanvasCall> PathAfterLast(const std::vector<CanvasCall>& calls, CanvasOp colour)
{
    // Walks back from the end until the call just before start is the wanted one, so start ends up
    // one past its last occurrence. If the call never occurs, start reaches the beginning and the
    // moves of the whole list come back.
    auto start = calls.end();
    while (start != calls.begin() && std::prev(start)->op != colour)
        --start;
    std::vector<CanvasCall> path;
    // Other calls in the stretch, such as ellipses or brush changes, are skipped, so the path
    // stays comparable even when dots are drawn in between.
    for (auto call = start; call != calls.end(); ++call)
        if (call->op == CanvasOp::MoveTo || call->op == CanvasOp::LineTo)
            path.push_back(*call);
    return path;
}

// Reduces a path to its vertical pixel positions, to be matched against the rows that
// RowsRebuiltFrom works out from a model.
std::vector<int> RowsOf(const std::vector<CanvasCall>& path)
{
    std::vector<int> rows;
    for (const CanvasCall& call : path)
        rows.push_back(call.y1);
    return rows;
}

// Works out the expected rows without a canvas: the model is evaluated at each position and the
// value mapped to a row by the geometry of the design size. It has to use the same size as
// QuantisedPaint, or the rows would not match.
std::vector<int> RowsRebuiltFrom(const DctModel& model, const std::vector<double>& positions)
{
    const PlotGeometry plot(kDesignWidth, kDesignHeight);
    std::vector<int> rows;
    for (const double x : positions)
        rows.push_back(plot.Row(EvaluateIDCT(model, x)));
    return rows;
}

// The vertices of the plain line, one per sample; the curve takes its positions from
// CurvePositions instead.
const std::vector<double> kWholePositions{0, 1, 2, 3, 4, 5, 6, 7};

// The bool parameter is the show-all switch: false draws the line through whole positions, true
// the finer curve.
class QuantisedPlotTest : public PlotTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuantisedPlotTest, OffDrawsExactlyTheRowPlot)
{
    SetSamples(kRow);
    model_.CoefficientCount = 5;
    // Compares the complete call lists, so even an extra pen change with quantisation off fails.
    EXPECT_EQ(QuantisedPaint(model_, dct::NoQuantisation{}, GetParam()).calls, Paint(kDesignWidth, kDesignHeight, GetParam()).calls);
}

TEST_P(QuantisedPlotTest, DrawsTheQuantisedRowLastAndTheExactOneInGreyBeneathTheDots)
{
    SetSamples(kRow);
    model_.CoefficientCount = 6;
    const bool showAll = GetParam();
    // Both settings are wrapped in the same type because the braced list needs one element type.
    for (const dct::Quantisation& quantisation : {dct::Quantisation{dct::QualityQuantisation{10}}, dct::Quantisation{dct::StepQuantisation{40.0}}}) {
        const RecordingCanvas canvas = QuantisedPaint(model_, quantisation, showAll);
        const DctModel quantised = dct::QuantisedModel(model_, quantisation);
        // Guards the test itself: if the setting left the coefficients unchanged, the two rows
        // would coincide and prove nothing.
        ASSERT_NE(quantised.Coefficients, model_.Coefficients);

        const std::vector<CanvasCall> signal = canvas.Signal();
        const RecordingCanvas exact = Paint(kDesignWidth, kDesignHeight, showAll);
        const std::vector<CanvasCall> exactSignal = exact.Signal();
        // The loop below indexes both paths with one counter, so unequal lengths must stop the
        // test here.
        ASSERT_EQ(signal.size(), exactSignal.size());
        // The row plot's columns, the dequantised model's rows.
        for (std::size_t i = 0; i < signal.size(); ++i) {
            EXPECT_EQ(signal[i].op, exactSignal[i].op) << "vertex " << i;
            EXPECT_EQ(signal[i].x1, exactSignal[i].x1) << "vertex " << i;
        }
        constexpr auto kCurve = dct::CurvePositions();
        EXPECT_EQ(RowsOf(signal),
                  RowsRebuiltFrom(quantised, showAll ? std::vector<double>(kCurve.begin(), kCurve.end()) : kWholePositions));
        // The rows must still differ after truncation to pixels, not just the coefficients.
        EXPECT_NE(RowsOf(signal), RowsOf(exactSignal));

        // The grey path, before the dots, is the exact row.
        const std::vector<CanvasCall> grey = PathAfterLast(
            {canvas.calls.begin(), std::find(canvas.calls.begin(), canvas.calls.end(), Op(CanvasOp::BrushBlack))},
            CanvasOp::PenGrey);
        EXPECT_EQ(grey, exactSignal);
        // The dots stand for the samples, which quantisation leaves alone.
        EXPECT_EQ(canvas.Ellipses(), exact.Ellipses());
    }
}

INSTANTIATE_TEST_SUITE_P(LineAndCurve, QuantisedPlotTest, ::testing::Bool());

TEST(ExercisePlotTest, TargetIsGreyDotsAndLineAndTheBuiltSumABlackCurve)
{
    dct::CoefficientBlock chosen{100, -40, 0, 25, 0, 0, -10, 3};
    const DctModel exercise = dct::ExerciseModel(kRow, chosen);
    RecordingCanvas canvas;
    DrawExercisePlot(canvas, kDesignWidth, kDesignHeight, exercise);

    const std::vector<CanvasCall> dots = canvas.Ellipses();
    // Stops before dots.front() is read, which is undefined on an empty vector.
    ASSERT_EQ(dots.size(), 8u);
    const auto firstDot = std::find(canvas.calls.begin(), canvas.calls.end(), dots.front());
    // Grey pen and brush are set before the target is drawn, black only after.
    const std::vector<CanvasCall> before(canvas.calls.begin(), firstDot);
    // The last solid-brush call before the first dot closes the layout, so the frame and grid
    // moves are left out. The expected line is built from kRow directly and not from the rebuilt
    // signal.
    EXPECT_EQ(PathAfterLast(before, CanvasOp::BrushSolid), [&] {
        const PlotGeometry plot(kDesignWidth, kDesignHeight);
        std::vector<CanvasCall> line;
        for (int i = 0; i < dct::kBlockLength; ++i) {
            const int x = plot.Column(i);
            const int y = plot.Row(kRow[static_cast<std::size_t>(i)]);
            line.push_back(i == 0 ? MoveTo(x, y) : LineTo(x, y));
        }
        return line;
    }());
    EXPECT_NE(std::find(before.begin(), before.end(), Op(CanvasOp::PenGrey)), before.end());
    EXPECT_NE(std::find(before.begin(), before.end(), Op(CanvasOp::BrushGrey)), before.end());
    EXPECT_EQ(std::find(before.begin(), before.end(), Op(CanvasOp::BrushBlack)), before.end());

    // Seven gaps between eight samples, ten steps each, plus the closing vertex make 71.
    const std::vector<CanvasCall> built = PathAfterLast(canvas.calls, CanvasOp::PenBlack);
    ASSERT_EQ(built.size(), 71u);
    constexpr auto kCurve = dct::CurvePositions();
    EXPECT_EQ(RowsOf(built), RowsRebuiltFrom(exercise, {kCurve.begin(), kCurve.end()}));
}

} // namespace
