/*
 * Computes both rebuilt curves before drawing anything, because one value scale has to cover the
 * samples and both curves together. Geometry then turns positions and values into pixels for the
 * dots and the curves alike. The dots come first and the curves over them in the same ink, told
 * apart by the pen's style.
 */
#include "plot/rebuilt_pair.h"

#include "dct/curve_positions.h"
#include "dct/dft_rebuild.h"
#include "plot/pixel.h"
#include "plot/value_scale.h"

#include <array>
#include <cstddef>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::PenStyle;

namespace {

constexpr double kMargin = 10.0;
constexpr double kDotRadius = 3.0;
// Eight positions have seven steps between them, so position 0 lands on the left margin and
// position 7 on the right one.
constexpr double kPositionSpan = dct::kBlockLength - 1;

using Curve = std::array<double, dct::kCurvePointCount>;

struct Curves {
    Curve dct;
    Curve dft;
};

Curves CurvesOf(const DctModel& model, const dct::DftBlock& transform)
{
    Curves curves{};
    constexpr auto kPositions = dct::CurvePositions();
    // Index p means the same position in both arrays, and DrawCurve relies on this when it pairs a
    // curve's values with CurvePositions again.
    for (std::size_t p = 0; p < kPositions.size(); ++p) {
        curves.dct[p] = EvaluateIDCT(model, kPositions[p]);
        curves.dft[p] = dct::EvaluateIDFT(transform, model.CoefficientCount, kPositions[p]);
    }
    return curves;
}

class Geometry {
public:
    // A width of 90 leaves 70 between the margins, so sx_ is 10 and position 7 lands at column 80.
    Geometry(int width, int height, const ValueRange& range)
        : rows_(range, kMargin, height - kMargin), sx_((width - 2.0 * kMargin) / kPositionSpan)
    {
    }

    int Column(double position) const { return TruncateToPixel(kMargin + position * sx_); }
    int Row(double value) const { return rows_.Row(value); }

private:
    ValueRows rows_;
    double sx_;
};

// Draws with the pen as it stands, so the caller sets the style before each curve.
void DrawCurve(Canvas& canvas, const Geometry& geometry, const Curve& curve)
{
    constexpr auto kPositions = dct::CurvePositions();
    for (std::size_t p = 0; p < kPositions.size(); ++p) {
        const int x = geometry.Column(kPositions[p]);
        const int y = geometry.Row(curve[p]);
        if (p == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
}

} // namespace

void DrawRebuiltPair(Canvas& canvas, int width, int height, const DctModel& model, const dct::DftBlock& transform)
{
    const Curves curves = CurvesOf(model, transform);
    ValueRange range;
    // Geometry is built from this range, so everything drawn goes in first; a rebuilt curve can
    // swing beyond the samples between their positions.
    range.IncludeAll(model.Samples);
    range.IncludeAll(curves.dct);
    range.IncludeAll(curves.dft);
    const Geometry geometry(width, height, range);

    canvas.SetPenColor(InkOf(canvas, kPairDots.ink));
    canvas.SetBrushColor(InkOf(canvas, kPairDots.ink));
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenStyle(PenStyle::Solid);
    for (int j = 0; j < dct::kBlockLength; ++j) {
        const int x = geometry.Column(j);
        const int y = geometry.Row(model.Samples[static_cast<std::size_t>(j)]);
        canvas.Ellipse(TruncateToPixel(x - kDotRadius), TruncateToPixel(y - kDotRadius),
                       TruncateToPixel(x + kDotRadius + 1.0), TruncateToPixel(y + kDotRadius + 1.0));
    }
    // The dots' solid pen draws both curves, the DFT's dotted.
    static_assert(kDctCurve.ink == kPairDots.ink && kDftCurve.ink == kPairDots.ink);
    static_assert(PenStyleOf(kDctCurve) == PenStyle::Solid);
    DrawCurve(canvas, geometry, curves.dct);
    // Changed only after the first curve, which needs the solid pen. The style stays set on
    // return, so later drawing on this canvas has to choose its own.
    canvas.SetPenStyle(PenStyleOf(kDftCurve));
    DrawCurve(canvas, geometry, curves.dft);
}

} // namespace plot
