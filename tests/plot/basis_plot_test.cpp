// The basis window's pictures: a row of each coefficient, weighted or as the
// cosine itself, a coefficient's bar and the grey strips, each at two sizes.
#include "plot/basis_rows.h"
#include "plot/coefficient_bars.h"
#include "dct/dct.h"
#include "plot/grey_strip.h"
#include "model_state.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

using plot::BasisRowKind;
using plot::BasisRowsLargest;
using plot::DrawBasisRow;
using plot::DrawCoefficientBar;
using plot::DrawGreyStrip;
using plot::GreyLevel;
using plot::LargestCoefficient;

using drawing::Canvas;

namespace {

using Block = std::array<double, dct::kBlockLength>;

constexpr Block kMixed{10, -20, 300, 40, 0, 77, 128, 255};
// The mean is 502 / 8 = 62.75, which the shift by 128 turns into the -65.25 that row 0 shows.
constexpr Block kImageRow{52, 55, 61, 66, 70, 61, 64, 73};
// After the shift by 128 each sample is 0, and so is each coefficient.
constexpr Block kLevel{128, 128, 128, 128, 128, 128, 128, 128};

struct Size {
    int width;
    int height;
};
// A row's area at a roomy window and at the smallest a row gets.
constexpr Size kRowSizes[]{{400, 50}, {64, 22}};

std::string Where(Size size, int k)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height) + ", row " + std::to_string(k);
}

// A row: the dotted zero line, the 71-vertex curve, then the eight dots.
struct RowDrawing {
    std::vector<CanvasCall> zeroLine;
    std::vector<CanvasCall> curve;
    std::vector<CanvasCall> dots;
};

// Sorts a row's calls by the pen style in force, since the zero line and the curve use the same
// MoveTo and LineTo. Until a PenDot comes, lines count as curve; colour changes are skipped and
// leave the style as it was.
RowDrawing SplitRow(const RecordingCanvas& canvas)
{
    RowDrawing row;
    bool dotted = false;
    for (const CanvasCall& call : canvas.calls) {
        if (call.op == CanvasOp::PenDot)
            dotted = true;
        else if (call.op == CanvasOp::PenSolid)
            dotted = false;
        else if (call.op == CanvasOp::MoveTo || call.op == CanvasOp::LineTo)
            (dotted ? row.zeroLine : row.curve).push_back(call);
        else if (call.op == CanvasOp::Ellipse)
            row.dots.push_back(call);
    }
    return row;
}

class BasisPlotTest : public ::testing::Test {
protected:
    template <class Draw>
    static RecordingCanvas Record(Draw draw)
    {
        RecordingCanvas canvas;
        draw(canvas);
        return canvas;
    }

    // Draws row k of model_ on a new canvas. The scale is the largest value over the rows of that
    // kind, not row k's own, so heights can be compared between rows. A test has to set model_
    // beforehand.
    RecordingCanvas Row(Size size, int k, BasisRowKind kind = BasisRowKind::Weighted) const
    {
        return Record([&, this](Canvas& canvas) {
            DrawBasisRow(canvas, size.width, size.height, model_, k, kind, BasisRowsLargest(model_, kind));
        });
    }

    // As with the rows, the largest coefficient of the whole model sets the scale. The last
    // argument is true for the first CoefficientCount bars and picks black over grey.
    RecordingCanvas Bar(Size size, int k) const
    {
        return Record([&, this](Canvas& canvas) {
            DrawCoefficientBar(canvas, size.width, size.height, model_.Coefficients[static_cast<std::size_t>(k)],
                               LargestCoefficient(model_.Coefficients), k < model_.CoefficientCount);
        });
    }

    // The colours chosen in drawing order, as the ops of one kind.
    static std::vector<CanvasOp> Colours(const RecordingCanvas& canvas, CanvasOp black, CanvasOp grey)
    {
        // Repeats are kept, so comparing with a one-entry vector also proves that the colour was
        // set exactly once.
        std::vector<CanvasOp> colours;
        for (const CanvasCall& call : canvas.calls)
            if (call.op == black || call.op == grey)
                colours.push_back(call.op);
        return colours;
    }

    DctModel model_;
};

TEST_F(BasisPlotTest, RowsAndBarsTheCountLeavesOutAreGrey)
{
    for (const int count : {1, 3, 8}) {
        model_ = ModelOf(kMixed, count);
        for (int k = 0; k < dct::kBlockLength; ++k) {
            const bool used = k < count;
            const RecordingCanvas row = Row(kRowSizes[0], k);
            EXPECT_EQ(Colours(row, CanvasOp::PenBlack, CanvasOp::PenGrey),
                      std::vector{used ? CanvasOp::PenBlack : CanvasOp::PenGrey}) << count << ", row " << k;
            EXPECT_EQ(Colours(row, CanvasOp::BrushBlack, CanvasOp::BrushGrey),
                      std::vector{used ? CanvasOp::BrushBlack : CanvasOp::BrushGrey}) << count << ", row " << k;
            // The bar's zero line is always black.
            const RecordingCanvas bar = Bar(kRowSizes[0], k);
            EXPECT_EQ(Colours(bar, CanvasOp::BrushBlack, CanvasOp::BrushGrey),
                      std::vector{used ? CanvasOp::BrushBlack : CanvasOp::BrushGrey}) << count << ", bar " << k;
            EXPECT_EQ(Colours(bar, CanvasOp::PenBlack, CanvasOp::PenGrey), std::vector{CanvasOp::PenBlack});
        }
    }
}

TEST_F(BasisPlotTest, EachRowIsACurveThroughEightDotsAboutItsZeroLine)
{
    model_ = ModelOf(kMixed, 5);
    for (const BasisRowKind kind : {BasisRowKind::Weighted, BasisRowKind::Unit}) {
        for (const Size size : kRowSizes) {
            const int middle = size.height / 2;
            for (int k = 0; k < dct::kBlockLength; ++k) {
                const RowDrawing row = SplitRow(Row(size, k, kind));
                const std::string where = Where(size, k);
                EXPECT_EQ(row.zeroLine, (std::vector{MoveTo(6, middle), LineTo(size.width - 6, middle)})) << where;
                ASSERT_EQ(row.curve.size(), 71u) << where;
                ASSERT_EQ(row.dots.size(), 8u) << where;
                const std::array<double, dct::kBlockLength> values = BasisRowValues(model_, k, kind);
                for (int j = 0; j < dct::kBlockLength; ++j) {
                    const CanvasCall& dot = row.dots[static_cast<std::size_t>(j)];
                    // The curve takes 10 steps between neighbouring samples, 7 · 10 + 1 = 71
                    // vertices, so vertex 10 · j stands at sample j: vertex 30 belongs to dot 3.
                    const CanvasCall& vertex = row.curve[static_cast<std::size_t>(10 * j)];
                    EXPECT_EQ(dot.x2 - dot.x1, 7) << where;
                    // Whole inside the row's own area, which is all it may paint.
                    EXPECT_TRUE(dot.x1 >= 0 && dot.y1 >= 0 && dot.x2 <= size.width && dot.y2 <= size.height)
                        << where << ", dot " << j;
                    EXPECT_LE(std::abs(vertex.x1 - dot.CentreX()), 1) << where << ", dot " << j;
                    EXPECT_LE(std::abs(vertex.y1 - dot.CentreY()), 1) << where << ", dot " << j;
                    // Up is positive, as on the main plot.
                    const double value = values[static_cast<std::size_t>(j)];
                    // Small values are left out because they may round onto the zero line, where
                    // their sign no longer shows. In a 22 px row the swing is about 11 - 5 = 6 px,
                    // so a fifth of the largest value is little more than 1 px.
                    if (std::abs(value) > 0.2 * BasisRowsLargest(model_, kind)) {
                        EXPECT_EQ(dot.CentreY() < middle, value > 0) << where << ", dot " << j;
                    }
                }
                EXPECT_EQ(row.dots.front().CentreX(), 6) << where;
                EXPECT_EQ(row.dots.back().CentreX(), size.width - 6) << where;
            }
        }
    }
}

TEST_F(BasisPlotTest, WeightedRowsShareOneScaleThatFillsTheLargestRowToItsPadding)
{
    // The mean dominates: row 0 is the flat -65.25 at every position, and the
    // others stay small beside it.
    model_ = ModelOf(kImageRow);
    for (const Size size : kRowSizes) {
        // The largest value is negative, so it hangs down to the 5 px padding: to 45 of 50, or 17
        // of 22.
        for (const CanvasCall& dot : SplitRow(Row(size, 0)).dots)
            EXPECT_NEAR(dot.CentreY(), size.height - 5, 1) << size.height;
        // A quarter of the height is 12 px of 50, against a full swing of 20 px for row 0.
        for (int k = 1; k < dct::kBlockLength; ++k)
            for (const CanvasCall& dot : SplitRow(Row(size, k)).dots)
                EXPECT_LE(std::abs(dot.CentreY() - size.height / 2), size.height / 4) << Where(size, k);
    }
}

// With every coefficient 0 the weighted rows are flat lines; the cosines
// themselves still swing to the padding, each as its formula says.
TEST_F(BasisPlotTest, UnitRowsShowEveryCosineWhereTheWeightedOnesAreFlat)
{
    model_ = ModelOf(kLevel);
    // The weighted scale is 0 here, so the rows must come out flat on their middle even though
    // there is nothing to scale by.
    EXPECT_EQ(BasisRowsLargest(model_, BasisRowKind::Weighted), 0.0);
    EXPECT_EQ(BasisRowsLargest(model_, BasisRowKind::Unit), 1.0);
    for (const Size size : kRowSizes) {
        const int middle = size.height / 2;
        for (int k = 0; k < dct::kBlockLength; ++k) {
            const RowDrawing flat = SplitRow(Row(size, k, BasisRowKind::Weighted));
            for (const CanvasCall& vertex : flat.curve)
                EXPECT_EQ(vertex.y1, middle) << Where(size, k);
            const RowDrawing unit = SplitRow(Row(size, k, BasisRowKind::Unit));
            int top = size.height;
            int bottom = 0;
            for (const CanvasCall& vertex : unit.curve) {
                top = std::min(top, vertex.y1);
                bottom = std::max(bottom, vertex.y1);
            }
            EXPECT_NEAR(top, 5, 1) << Where(size, k);
            // Row 0 is the cosine of 0, a constant 1, and never goes below its zero line. Row 1
            // reaches only cos(15π/16) = -0.98 at the last sample, which costs 0.4 px of a 20 px
            // swing and stays within the tolerance.
            if (k > 0) {
                EXPECT_NEAR(bottom, size.height - 5, 1) << Where(size, k);
            }
            const std::array<double, dct::kBlockLength> values = BasisRowValues(model_, k, BasisRowKind::Unit);
            // Compared exactly, not with a tolerance: unit rows have to carry the bare cosine,
            // untouched by the coefficient, which is 0 here.
            for (int j = 0; j < dct::kBlockLength; ++j)
                EXPECT_EQ(values[static_cast<std::size_t>(j)], dct::BasisCosine(k, j)) << Where(size, k);
        }
        // A zero coefficient still draws its bar, but with no width.
        for (int k = 0; k < dct::kBlockLength; ++k)
            for (const CanvasCall& bar : Bar(size, k).Only(CanvasOp::FillRect))
                EXPECT_EQ(bar.x1, bar.x2) << Where(size, k);
    }
}

TEST_F(BasisPlotTest, BarsStandOnTheirZeroLineScaledToTheLargest)
{
    model_ = ModelOf(kMixed); // C[3] = -207.8873 is the largest
    for (const Size size : {Size{120, 30}, Size{40, 22}}) {
        const int zero = size.width / 2;
        // The bar leaves a fifth of the height free above and below, cut to whole pixels: it runs
        // from 6 to 24 of 30, and from 4 to 17 of 22.
        const int top = static_cast<int>(size.height * 0.2);
        const int bottom = static_cast<int>(size.height - size.height * 0.2);
        for (int k = 0; k < dct::kBlockLength; ++k) {
            const RecordingCanvas canvas = Bar(size, k);
            const std::vector<CanvasCall> bars = canvas.Only(CanvasOp::FillRect);
            ASSERT_EQ(bars.size(), 1u);
            const CanvasCall& bar = bars.front();
            const double coefficient = model_.Coefficients[static_cast<std::size_t>(k)];
            // The largest bar stops 4 px from the side. At width 120 the zero line is at 60 and
            // the full reach is 56, so C[0] = -82.73 reaches 56 · 82.73 / 207.8873 = 22.3 px to
            // the left, to about 38. The largest is written as a number so that the expected
            // length does not depend on LargestCoefficient.
            const double reach = (zero - 4) * std::abs(coefficient) / 207.8873;
            if (coefficient < 0) {
                EXPECT_EQ(bar.x2, zero) << Where(size, k);
                EXPECT_NEAR(bar.x1, zero - reach, 1) << Where(size, k);
            } else {
                EXPECT_EQ(bar.x1, zero) << Where(size, k);
                EXPECT_NEAR(bar.x2, zero + reach, 1) << Where(size, k);
            }
            EXPECT_EQ(bar.y1, top) << Where(size, k);
            EXPECT_EQ(bar.y2, bottom) << Where(size, k);
            // The zero line comes last, over the bar, the area's whole height.
            const std::vector<CanvasCall> tail(canvas.calls.end() - 2, canvas.calls.end());
            EXPECT_EQ(tail, (std::vector{MoveTo(zero, 0), LineTo(zero, size.height - 1)}));
        }
        // Exact here, because the largest coefficient takes the whole reach: 60 - 56 and 20 - 16
        // are both 4.
        EXPECT_EQ(Bar(size, 3).Only(CanvasOp::FillRect).front().x1, 4);
    }
}

TEST_F(BasisPlotTest, GreyLevelsRoundToNearestAndClamp)
{
    struct Case {
        double value;
        int level;
    };
    // 0.5 gives 1 and 254.5 gives 255, so halves go up and not to the even neighbour. Huge values
    // and NaN have to be caught before the conversion to int, which is undefined for them.
    const Case cases[]{{-5, 0},     {0, 0},     {0.49, 0},   {0.5, 1},   {127.5, 128}, {254.49, 254},
                       {254.5, 255}, {255, 255}, {1e300, 255}, {-1e300, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GreyLevel(c.value), c.level) << c.value;
}

TEST_F(BasisPlotTest, StripIsEightFramedSquaresAsLargeAsTheAreaAllows)
{
    const Block values{-5, 0, 60, 127.5, 200, 254.5, 255, 300};
    const int levels[]{0, 0, 60, 128, 200, 255, 255, 255};
    // The side is the smaller of the height and an eighth of the width: min(50, 400 / 8) = 50, and
    // min(100, 200 / 8) = 25.
    for (const auto& [size, side] : {std::pair{Size{400, 50}, 50}, std::pair{Size{200, 100}, 25}}) {
        const RecordingCanvas canvas = Record([&](Canvas& c) { DrawGreyStrip(c, size.width, size.height, values); });
        const std::vector<CanvasCall> squares = canvas.Only(CanvasOp::FillRect);
        const std::vector<CanvasCall> brushes = canvas.Only(CanvasOp::BrushLevel);
        ASSERT_EQ(squares.size(), 8u);
        ASSERT_EQ(brushes.size(), 8u);
        for (int i = 0; i < dct::kBlockLength; ++i) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(brushes[at], BrushLevel(levels[at])) << "square " << i;
            EXPECT_EQ(squares[at], FillRect(i * side, 0, (i + 1) * side, side)) << "square " << i;
        }
        const std::vector<CanvasCall> frame(canvas.calls.end() - 5, canvas.calls.end());
        // The frame runs on the last pixels inside the squares, one less than the edge given to
        // the filled boxes: 399 for side 50 and 199 for side 25.
        const int right = 8 * side - 1;
        EXPECT_EQ(frame, (std::vector{MoveTo(0, 0), LineTo(right, 0), LineTo(right, side - 1), LineTo(0, side - 1),
                                      LineTo(0, 0)}));
    }
}

TEST_F(BasisPlotTest, DegenerateAndHugeAreasDrawWithoutFault)
{
    model_ = ModelOf({-2147483648.0, 2147483647.0, 0, 0, 0, 0, 0, 2147483647.0});
    constexpr int kHuge = std::numeric_limits<int>::max();
    // Only the number of shapes is checked, as an empty or negative area has no meaningful
    // positions. The largest int leaves no room for adding anything to a width or height in int
    // arithmetic.
    for (const Size size : {Size{0, 0}, Size{1, 1}, Size{-50, -50}, Size{kHuge, kHuge}}) {
        for (int k = 0; k < dct::kBlockLength; ++k) {
            for (const BasisRowKind kind : {BasisRowKind::Weighted, BasisRowKind::Unit})
                EXPECT_EQ(Row(size, k, kind).Only(CanvasOp::Ellipse).size(), 8u) << Where(size, k);
            EXPECT_EQ(Bar(size, k).Only(CanvasOp::FillRect).size(), 1u) << Where(size, k);
        }
        const RecordingCanvas strip = Record([&](Canvas& c) { DrawGreyStrip(c, size.width, size.height, model_.Samples); });
        EXPECT_EQ(strip.Only(CanvasOp::FillRect).size(), 8u);
    }
}

} // namespace
