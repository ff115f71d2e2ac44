// The pictures of the window that sets the DCT beside the DFT: both
// transforms' values on one scale, the row beyond its ends, both rebuilt rows
// and the energy each keeps.
#include "plot/compaction_chart.h"
#include "plot/extension_plot.h"
#include "plot/rebuilt_pair.h"
#include "plot/transform_bars.h"
#include "dct/dft.h"
#include "dct/energy_compaction.h"
#include "dct/signal_extension.h"
#include "model_state.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

using plot::DrawCompactionChart;
using plot::DrawExtension;
using plot::DrawRebuiltPair;
using plot::DrawTransformBars;
using plot::TransformBandNames;

namespace {

constexpr dct::SampleBlock kRamp{0, 36, 73, 109, 146, 182, 219, 255};
constexpr dct::SampleBlock kImageRow{52, 55, 61, 66, 70, 61, 64, 73};
constexpr dct::SampleBlock kFlat{128, 128, 128, 128, 128, 128, 128, 128};
constexpr dct::SampleBlock kWild{-2147483648.0, 2147483647.0, 0, 5, -7, 1e9, 3, 255};

const TransformBandNames kNames{"DCT", "DFT re", "DFT im"};

constexpr int kWidth = 480;
constexpr int kHeight = 200;

// The ops between one change of pen style and the next, of a kind.
std::vector<CanvasCall> DrawnWithPen(const RecordingCanvas& canvas, CanvasOp pen, CanvasOp kind)
{
    std::vector<CanvasCall> found;
    bool inPen = false;
    for (const CanvasCall& call : canvas.calls) {
        if (call.op == CanvasOp::PenDot || call.op == CanvasOp::PenSolid)
            inPen = call.op == pen;
        else if (inPen && call.op == kind)
            found.push_back(call);
    }
    return found;
}

// The brush colour in force at each filled box, in drawing order.
std::vector<CanvasOp> BoxColours(const RecordingCanvas& canvas)
{
    std::vector<CanvasOp> colours;
    CanvasOp brush = CanvasOp::BrushBlack;
    for (const CanvasCall& call : canvas.calls) {
        if (call.op == CanvasOp::BrushBlack || call.op == CanvasOp::BrushGrey)
            brush = call.op;
        else if (call.op == CanvasOp::FillRect)
            colours.push_back(brush);
    }
    return colours;
}

int BarHeight(const CanvasCall& box) { return box.y2 - box.y1; }

TEST(ExtensionPlot, PeriodicRowJumpsAtItsEdgesWhereTheMirroredOneMeetsItself)
{
    RecordingCanvas periodic;
    DrawExtension(periodic, kWidth, kHeight, dct::PeriodicExtension(kRamp));
    RecordingCanvas mirrored;
    DrawExtension(mirrored, kWidth, kHeight, dct::MirroredExtension(kRamp));

    for (const RecordingCanvas* canvas : {&periodic, &mirrored}) {
        const std::vector<CanvasCall> dots = canvas->Ellipses();
        ASSERT_EQ(dots.size(), static_cast<std::size_t>(dct::kExtendedLength));
        // The ramp spans the whole scale: 255 on the top margin, 0 on the bottom one.
        EXPECT_EQ(dots[8].CentreY(), kHeight - 8);
        EXPECT_EQ(dots[15].CentreY(), 8);
        // Two dotted edges, between entries 7 and 8 and between 15 and 16.
        const std::vector<CanvasCall> edges = DrawnWithPen(*canvas, CanvasOp::PenDot, CanvasOp::MoveTo);
        ASSERT_EQ(edges.size(), 2u);
        EXPECT_GT(edges[0].x1, dots[7].CentreX());
        EXPECT_LT(edges[0].x1, dots[8].CentreX());
        EXPECT_GT(edges[1].x1, dots[15].CentreX());
        EXPECT_LT(edges[1].x1, dots[16].CentreX());
    }
    const std::vector<CanvasCall> p = periodic.Ellipses();
    const std::vector<CanvasCall> m = mirrored.Ellipses();
    EXPECT_EQ(p[15].CentreY() - p[16].CentreY(), 8 - (kHeight - 8)); // 255 straight down to 0
    EXPECT_EQ(m[15].CentreY(), m[16].CentreY());
    EXPECT_EQ(m[7].CentreY(), m[8].CentreY());

    // Only the row itself is black: brush black for the dots 8..15 alone.
    std::vector<CanvasOp> dotColours;
    CanvasOp brush = CanvasOp::BrushBlack;
    for (const CanvasCall& call : periodic.calls) {
        if (call.op == CanvasOp::BrushBlack || call.op == CanvasOp::BrushGrey)
            brush = call.op;
        else if (call.op == CanvasOp::Ellipse)
            dotColours.push_back(brush);
    }
    for (std::size_t entry = 0; entry < dotColours.size(); ++entry)
        EXPECT_EQ(dotColours[entry], entry >= 8 && entry < 16 ? CanvasOp::BrushBlack : CanvasOp::BrushGrey) << entry;
}

TEST(RebuiltPair, BothCurvesPassThroughTheSamplesWithAllEightNumbers)
{
    const DctModel model = ModelOf(kRamp, dct::kBlockLength);
    RecordingCanvas canvas;
    DrawRebuiltPair(canvas, kWidth, kHeight, model, dct::ForwardDFT(kRamp));
    const std::vector<CanvasCall> dots = canvas.Ellipses();
    ASSERT_EQ(dots.size(), 8u);

    std::vector<CanvasCall> dct = DrawnWithPen(canvas, CanvasOp::PenSolid, CanvasOp::MoveTo);
    const std::vector<CanvasCall> dctLines = DrawnWithPen(canvas, CanvasOp::PenSolid, CanvasOp::LineTo);
    dct.insert(dct.end(), dctLines.begin(), dctLines.end());
    std::vector<CanvasCall> dft = DrawnWithPen(canvas, CanvasOp::PenDot, CanvasOp::MoveTo);
    const std::vector<CanvasCall> dftLines = DrawnWithPen(canvas, CanvasOp::PenDot, CanvasOp::LineTo);
    dft.insert(dft.end(), dftLines.begin(), dftLines.end());
    ASSERT_EQ(dct.size(), 71u);
    ASSERT_EQ(dft.size(), 71u);
    for (int j = 0; j < dct::kBlockLength; ++j) {
        // Vertex 10·j stands at position j, up to the drift of adding 0.1.
        const auto vertex = static_cast<std::size_t>(10 * j);
        const CanvasCall& dot = dots[static_cast<std::size_t>(j)];
        for (const std::vector<CanvasCall>* curve : {&dct, &dft}) {
            EXPECT_LE(std::abs((*curve)[vertex].x1 - dot.CentreX()), 1) << "sample " << j;
            EXPECT_LE(std::abs((*curve)[vertex].y1 - dot.CentreY()), 1) << "sample " << j;
        }
    }
}

TEST(RebuiltPair, FewNumbersKeepTheCurvesApartAndExtremeSamplesStayDrawable)
{
    // With one number each both rebuild the mean: the same flat line.
    RecordingCanvas one;
    DrawRebuiltPair(one, kWidth, kHeight, ModelOf(kRamp, 1), dct::ForwardDFT(kRamp));
    const std::vector<CanvasCall> dct = DrawnWithPen(one, CanvasOp::PenSolid, CanvasOp::LineTo);
    const std::vector<CanvasCall> dft = DrawnWithPen(one, CanvasOp::PenDot, CanvasOp::LineTo);
    ASSERT_EQ(dct.size(), dft.size());
    for (std::size_t p = 0; p < dct.size(); ++p)
        EXPECT_LE(std::abs(dct[p].y1 - dft[p].y1), 1) << p;

    // Three numbers: the DCT follows the ramp, the DFT's repeated row must
    // bend back towards the jump, so at the ends they part.
    RecordingCanvas three;
    DrawRebuiltPair(three, kWidth, kHeight, ModelOf(kRamp, 3), dct::ForwardDFT(kRamp));
    const std::vector<CanvasCall> dct3 = DrawnWithPen(three, CanvasOp::PenSolid, CanvasOp::LineTo);
    const std::vector<CanvasCall> dft3 = DrawnWithPen(three, CanvasOp::PenDot, CanvasOp::LineTo);
    EXPECT_GT(std::abs(dct3.back().y1 - dft3.back().y1), 20);

    for (const int count : {1, 4, 8}) {
        RecordingCanvas wild;
        DrawRebuiltPair(wild, kWidth, kHeight, ModelOf(kWild, count), dct::ForwardDFT(kWild));
        for (const CanvasCall& call : wild.Only(CanvasOp::LineTo))
            EXPECT_TRUE(call.y1 >= 0 && call.y1 <= kHeight) << call.y1;
    }
}

TEST(TransformBars, OneScaleForBothAndBlackForWhatTheCountKeeps)
{
    const DctModel model = ModelOf(kImageRow, 3);
    RecordingCanvas canvas;
    DrawTransformBars(canvas, kWidth, 3 * kHeight, model.Coefficients, dct::ForwardDFT(kImageRow), model.CoefficientCount, kNames);
    const std::vector<CanvasCall> bars = canvas.Only(CanvasOp::FillRect);
    ASSERT_EQ(bars.size(), 24u);
    // C_0 and X_0 are both the sum of the shifted samples over sqrt 8.
    EXPECT_EQ(BarHeight(bars[0]), BarHeight(bars[8]));
    EXPECT_GT(BarHeight(bars[0]), 0);
    // The row's mean lies below 128, so both bars hang below their zero lines.
    EXPECT_EQ(bars[0].y1, kHeight / 2);
    EXPECT_EQ(bars[8].y1, kHeight + kHeight / 2);
    // The largest value reaches the padding of its band.
    int tallest = 0;
    for (const CanvasCall& bar : bars)
        tallest = std::max(tallest, BarHeight(bar));
    EXPECT_NEAR(tallest, kHeight / 2 - 3, 1);

    // Three real numbers: C_0..C_2, and X_0 with X_1 and its mirror X_7.
    const std::vector<CanvasOp> colours = BoxColours(canvas);
    const auto black = CanvasOp::BrushBlack;
    const auto grey = CanvasOp::BrushGrey;
    const std::vector<CanvasOp> dft{black, black, grey, grey, grey, grey, grey, black};
    std::vector<CanvasOp> expected{black, black, black, grey, grey, grey, grey, grey};
    expected.insert(expected.end(), dft.begin(), dft.end());
    expected.insert(expected.end(), dft.begin(), dft.end());
    EXPECT_EQ(colours, expected);

    const std::vector<CanvasCall> names = canvas.Only(CanvasOp::Text);
    ASSERT_EQ(names.size(), 3u);
    for (std::size_t b = 0; b < names.size(); ++b) {
        EXPECT_EQ(names[b].text, kNames[b]);
        EXPECT_EQ(names[b].y1, static_cast<int>((static_cast<double>(b) + 0.5) * kHeight)) << "on its band's zero line";
    }
}

TEST(TransformBars, FlatRowHasNoBarHeight)
{
    const DctModel model = ModelOf(kFlat);
    RecordingCanvas canvas;
    DrawTransformBars(canvas, kWidth, kHeight, model.Coefficients, dct::ForwardDFT(kFlat), model.CoefficientCount, kNames);
    for (const CanvasCall& bar : canvas.Only(CanvasOp::FillRect))
        EXPECT_EQ(BarHeight(bar), 0);
}

TEST(CompactionChart, BarsRiseToFullAtEightAndVanishWithoutEnergy)
{
    RecordingCanvas ramp;
    DrawCompactionChart(ramp, kWidth, kHeight, dct::EnergyCompactionOf(kRamp));
    const std::vector<CanvasCall> bars = ramp.Only(CanvasOp::FillRect);
    ASSERT_EQ(bars.size(), 16u);
    const std::vector<CanvasOp> colours = BoxColours(ramp);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(colours[i], i % 2 == 0 ? CanvasOp::BrushBlack : CanvasOp::BrushGrey);
        EXPECT_EQ(bars[i].y2, kHeight - 8);
    }
    EXPECT_EQ(bars[14].y1, 8); // the DCT at N = 8
    EXPECT_EQ(bars[15].y1, 8); // the DFT at N = 8
    // Both keep the mean alone with one number; from two to seven the DCT
    // keeps more of the ramp than the DFT.
    EXPECT_EQ(bars[0].y1, bars[1].y1);
    for (std::size_t n = 1; n + 1 < 8; ++n)
        EXPECT_LT(bars[2 * n].y1, bars[2 * n + 1].y1) << "N = " << n + 1;

    RecordingCanvas flat;
    DrawCompactionChart(flat, kWidth, kHeight, dct::EnergyCompactionOf(kFlat));
    EXPECT_TRUE(flat.Only(CanvasOp::FillRect).empty());
    EXPECT_EQ(flat.Only(CanvasOp::LineTo).size(), 2u);
}

} // namespace
