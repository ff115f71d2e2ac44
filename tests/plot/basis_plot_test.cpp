// The basis window's pictures: the weighted basis rows, the coefficient bars
// and the grey strips, each at two sizes.
#include "plot/basis_rows.h"
#include "captions_recorder.h"
#include "plot/coefficient_bars.h"
#include "dct/dct.h"
#include "plot/grey_strip.h"
#include "model_state.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using Block = std::array<double, kBlockLength>;

constexpr Block kMixed{10, -20, 300, 40, 0, 77, 128, 255};
constexpr Block kImageRow{52, 55, 61, 66, 70, 61, 64, 73};
constexpr Block kLevel{128, 128, 128, 128, 128, 128, 128, 128};

struct Size {
    int width;
    int height;
};
constexpr Size kSizes[]{{520, 400}, {300, 160}};

class BasisPlotTest : public ::testing::Test {
protected:
    template <class Draw>
    static RecordingCanvas Record(Draw draw)
    {
        RecordingCanvas canvas;
        draw(canvas);
        return canvas;
    }

    RecordingCanvas Rows(Size size) const
    {
        return Record([&, this](Canvas& canvas) { DrawBasisRows(canvas, size.width, size.height, model_); });
    }

    RecordingCanvas Bars(Size size) const
    {
        return Record([&, this](Canvas& canvas) { DrawCoefficientBars(canvas, size.width, size.height, model_); });
    }

    // The colours chosen in drawing order, as the ops of one kind.
    static std::vector<CanvasOp> Colours(const RecordingCanvas& canvas, CanvasOp black, CanvasOp grey)
    {
        std::vector<CanvasOp> colours;
        for (const CanvasCall& call : canvas.calls)
            if (call.op == black || call.op == grey)
                colours.push_back(call.op);
        return colours;
    }

    static std::vector<CanvasOp> UsedThenLeftOut(int used, CanvasOp black, CanvasOp grey)
    {
        std::vector<CanvasOp> colours(kBlockLength, grey);
        std::fill_n(colours.begin(), used, black);
        return colours;
    }

    static int Middle(Size size, int k) { return static_cast<int>((k + 0.5) * size.height / kBlockLength); }

    DctModel model_;
};

TEST_F(BasisPlotTest, EachRowCarriesItsCoefficientInTheLabelsTextAtItsMiddle)
{
    model_.Samples = kMixed;
    CaptionsRecorder labels;
    ComputeDCT(model_, labels);
    for (const Size size : kSizes) {
        const std::vector<CanvasCall> texts = Rows(size).Only(CanvasOp::Text);
        ASSERT_EQ(texts.size(), 8u);
        for (int k = 0; k < kBlockLength; ++k)
            EXPECT_EQ(texts[static_cast<std::size_t>(k)], Text(108, Middle(size, k), labels.captions[static_cast<std::size_t>(k)]))
                << size.width << "x" << size.height << ", row " << k;
    }
}

TEST_F(BasisPlotTest, RowsAndBarsTheCountLeavesOutAreGrey)
{
    for (const int count : {1, 3, 8}) {
        model_ = ModelOf(kMixed, count);
        const RecordingCanvas rows = Rows(kSizes[0]);
        EXPECT_EQ(Colours(rows, CanvasOp::PenBlack, CanvasOp::PenGrey), UsedThenLeftOut(count, CanvasOp::PenBlack, CanvasOp::PenGrey));
        EXPECT_EQ(Colours(rows, CanvasOp::BrushBlack, CanvasOp::BrushGrey),
                  UsedThenLeftOut(count, CanvasOp::BrushBlack, CanvasOp::BrushGrey));
        EXPECT_EQ(Colours(Bars(kSizes[0]), CanvasOp::BrushBlack, CanvasOp::BrushGrey),
                  UsedThenLeftOut(count, CanvasOp::BrushBlack, CanvasOp::BrushGrey));
    }
}

// Per row: the dotted zero line, the 71-vertex curve, then the eight dots.
struct RowDrawing {
    std::vector<CanvasCall> zeroLine;
    std::vector<CanvasCall> curve;
    std::vector<CanvasCall> dots;
};

std::vector<RowDrawing> SplitRows(const RecordingCanvas& canvas)
{
    std::vector<RowDrawing> rows;
    bool dotted = false;
    for (const CanvasCall& call : canvas.calls) {
        if (call.op == CanvasOp::PenDot) {
            rows.emplace_back();
            dotted = true;
        } else if (call.op == CanvasOp::PenSolid) {
            dotted = false;
        } else if (call.op == CanvasOp::MoveTo || call.op == CanvasOp::LineTo) {
            (dotted ? rows.back().zeroLine : rows.back().curve).push_back(call);
        } else if (call.op == CanvasOp::Ellipse) {
            rows.back().dots.push_back(call);
        }
    }
    return rows;
}

TEST_F(BasisPlotTest, EachRowIsACurveThroughEightDotsAboutItsZeroLine)
{
    model_ = ModelOf(kMixed, 5);
    for (const Size size : kSizes) {
        const std::vector<RowDrawing> rows = SplitRows(Rows(size));
        ASSERT_EQ(rows.size(), 8u);
        for (int k = 0; k < kBlockLength; ++k) {
            const RowDrawing& row = rows[static_cast<std::size_t>(k)];
            const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + ", row " + std::to_string(k);
            EXPECT_EQ(row.zeroLine, (std::vector{MoveTo(120, Middle(size, k)), LineTo(size.width - 12, Middle(size, k))})) << where;
            ASSERT_EQ(row.curve.size(), 71u) << where;
            ASSERT_EQ(row.dots.size(), 8u) << where;
            for (int j = 0; j < kBlockLength; ++j) {
                const CanvasCall& dot = row.dots[static_cast<std::size_t>(j)];
                const CanvasCall& vertex = row.curve[static_cast<std::size_t>(10 * j)];
                EXPECT_EQ(dot.x2 - dot.x1, 7) << where;
                EXPECT_LE(std::abs(vertex.x1 - dot.CentreX()), 1) << where << ", dot " << j;
                EXPECT_LE(std::abs(vertex.y1 - dot.CentreY()), 1) << where << ", dot " << j;
                // Up is positive, as on the main plot.
                const double value = WeightedBasisValue(model_, k, j);
                if (std::abs(value) > 1.0) {
                    EXPECT_EQ(dot.CentreY() < Middle(size, k), value > 0) << where << ", dot " << j;
                }
            }
            EXPECT_EQ(row.dots.front().CentreX(), 120) << where;
            EXPECT_EQ(row.dots.back().CentreX(), size.width - 12) << where;
        }
    }
}

TEST_F(BasisPlotTest, RowsShareOneScaleThatFillsTheLargestRowToItsPadding)
{
    // The mean dominates: row 0 is the flat -65.25 at every position, and the
    // others stay small beside it.
    model_ = ModelOf(kImageRow);
    for (const Size size : kSizes) {
        const std::vector<RowDrawing> rows = SplitRows(Rows(size));
        ASSERT_EQ(rows.size(), 8u);
        const int band = size.height / kBlockLength;
        for (const CanvasCall& dot : rows[0].dots)
            EXPECT_NEAR(dot.CentreY(), band - 3, 1) << size.height;
        for (int k = 1; k < kBlockLength; ++k)
            for (const CanvasCall& dot : rows[static_cast<std::size_t>(k)].dots)
                EXPECT_LE(std::abs(dot.CentreY() - Middle(size, k)), band / 4) << size.height << ", row " << k;
    }
}

TEST_F(BasisPlotTest, AllZeroCoefficientsLeaveEveryRowOnItsZeroLine)
{
    model_ = ModelOf(kLevel);
    const std::vector<RowDrawing> rows = SplitRows(Rows(kSizes[0]));
    ASSERT_EQ(rows.size(), 8u);
    for (int k = 0; k < kBlockLength; ++k) {
        for (const CanvasCall& vertex : rows[static_cast<std::size_t>(k)].curve)
            EXPECT_EQ(vertex.y1, Middle(kSizes[0], k));
        for (const CanvasCall& dot : rows[static_cast<std::size_t>(k)].dots)
            EXPECT_EQ(dot.CentreY(), Middle(kSizes[0], k));
    }
    for (const CanvasCall& bar : Bars(kSizes[0]).Only(CanvasOp::FillRect))
        EXPECT_EQ(bar.y1, bar.y2);
}

TEST_F(BasisPlotTest, BarsStandOnTheZeroLineInOrderScaledToTheLargest)
{
    model_ = ModelOf(kMixed); // C[3] = -207.8873 is the largest
    for (const Size size : {Size{427, 120}, Size{200, 60}}) {
        const RecordingCanvas canvas = Bars(size);
        const std::vector<CanvasCall> bars = canvas.Only(CanvasOp::FillRect);
        const int zero = size.height / 2;
        ASSERT_EQ(bars.size(), 8u);
        int previousRight = 8;
        for (int k = 0; k < kBlockLength; ++k) {
            const CanvasCall& bar = bars[static_cast<std::size_t>(k)];
            const double coefficient = model_.Coefficients[static_cast<std::size_t>(k)];
            EXPECT_EQ(coefficient < 0 ? bar.y1 : bar.y2, zero) << "bar " << k;
            EXPECT_GT(bar.x1, previousRight) << "bar " << k;
            EXPECT_GT(bar.x2, bar.x1) << "bar " << k;
            previousRight = bar.x2;
        }
        EXPECT_LT(previousRight, size.width - 8);
        EXPECT_NEAR(bars[3].y2, size.height - 8, 1);
        EXPECT_NEAR(bars[6].y1, zero - (zero - 8) * 167.3137 / 207.8873, 1);
        // The zero line comes last, over the bars.
        const std::vector<CanvasCall> tail(canvas.calls.end() - 2, canvas.calls.end());
        EXPECT_EQ(tail, (std::vector{MoveTo(8, zero), LineTo(size.width - 8, zero)}));
    }
}

TEST_F(BasisPlotTest, GreyLevelsRoundToNearestAndClamp)
{
    struct Case {
        double value;
        int level;
    };
    const Case cases[]{{-5, 0},     {0, 0},     {0.49, 0},   {0.5, 1},   {127.5, 128}, {254.49, 254},
                       {254.5, 255}, {255, 255}, {1e300, 255}, {-1e300, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GreyLevel(c.value), c.level) << c.value;
}

TEST_F(BasisPlotTest, StripIsEightFramedSquaresAsLargeAsTheAreaAllows)
{
    const Block values{-5, 0, 60, 127.5, 200, 254.5, 255, 300};
    const int levels[]{0, 0, 60, 128, 200, 255, 255, 255};
    for (const auto& [size, side] : {std::pair{Size{400, 50}, 50}, std::pair{Size{200, 100}, 25}}) {
        const RecordingCanvas canvas = Record([&](Canvas& c) { DrawGreyStrip(c, size.width, size.height, values); });
        const std::vector<CanvasCall> squares = canvas.Only(CanvasOp::FillRect);
        const std::vector<CanvasCall> brushes = canvas.Only(CanvasOp::BrushLevel);
        ASSERT_EQ(squares.size(), 8u);
        ASSERT_EQ(brushes.size(), 8u);
        for (int i = 0; i < kBlockLength; ++i) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(brushes[at], BrushLevel(levels[at])) << "square " << i;
            EXPECT_EQ(squares[at], FillRect(i * side, 0, (i + 1) * side, side)) << "square " << i;
        }
        const std::vector<CanvasCall> frame(canvas.calls.end() - 5, canvas.calls.end());
        const int right = 8 * side - 1;
        EXPECT_EQ(frame, (std::vector{MoveTo(0, 0), LineTo(right, 0), LineTo(right, side - 1), LineTo(0, side - 1),
                                      LineTo(0, 0)}));
    }
}

TEST_F(BasisPlotTest, DegenerateAndHugeAreasDrawWithoutFault)
{
    model_ = ModelOf({-2147483648.0, 2147483647.0, 0, 0, 0, 0, 0, 2147483647.0});
    constexpr int kHuge = std::numeric_limits<int>::max();
    for (const Size size : {Size{0, 0}, Size{1, 1}, Size{-50, -50}, Size{kHuge, kHuge}}) {
        EXPECT_EQ(Rows(size).Only(CanvasOp::Ellipse).size(), 64u);
        EXPECT_EQ(Bars(size).Only(CanvasOp::FillRect).size(), 8u);
        const RecordingCanvas strip = Record([&](Canvas& c) { DrawGreyStrip(c, size.width, size.height, model_.Samples); });
        EXPECT_EQ(strip.Only(CanvasOp::FillRect).size(), 8u);
    }
}

} // namespace
