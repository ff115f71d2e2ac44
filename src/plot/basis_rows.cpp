/*
 * Draws one cosine per call as a dotted zero line, a curve through the sampled positions and a dot
 * at each whole one. RowValue supplies curve, dots and BasisRowValues alike, so they agree, and
 * RowGeometry turns positions and values into pixels. The scale comes from outside:
 * BasisRowsLargest has to run beforehand for the same model and kind, and its result goes to each
 * row.
 */
#include "plot/basis_rows.h"

#include "dct/curve_positions.h"
#include "plot/pixel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::Colour;
using drawing::PenStyle;

namespace {

constexpr double kSideMargin = 6.0; // a whole dot shows at the first and last position
constexpr double kPositionSpan = 7.0;
constexpr double kDotRadius = 3.0;
constexpr double kRowPadding = kDotRadius + 2.0; // a dot at the full swing shows whole

double RowValue(const DctModel& model, int k, BasisRowKind kind, double x)
{
    return kind == BasisRowKind::Weighted ? dct::WeightedBasisValue(model, k, x) : dct::BasisCosine(k, x);
}

class RowGeometry {
public:
    // Rows count downwards, so a positive value lies above the middle. With a height of 40 and a
    // largest of 1 the scale is 15, and the values 1 and -1 fall on rows 5 and 35. A largest of 0,
    // or a height under 10, gives scale 0 and a flat row instead of a division by zero or an
    // inverted curve.
    RowGeometry(int width, int height, double largest)
        : sx_((width - 2.0 * kSideMargin) / kPositionSpan), middle_(height / 2.0),
          scale_(largest > 0.0 ? std::max(0.0, middle_ - kRowPadding) / largest : 0.0)
    {
    }

    int Column(double position) const { return TruncateToPixel(kSideMargin + position * sx_); }
    int Middle() const { return Row(0.0); }
    int Row(double value) const { return TruncateToPixel(middle_ - value * scale_); }

private:
    double sx_;
    double middle_;
    double scale_;
};

} // namespace

std::array<double, dct::kBlockLength> BasisRowValues(const DctModel& model, int k, BasisRowKind kind)
{
    std::array<double, dct::kBlockLength> values{};
    for (int j = 0; j < dct::kBlockLength; ++j)
        values[static_cast<std::size_t>(j)] = RowValue(model, k, kind, j);
    return values;
}

double BasisRowsLargest(const DctModel& model, BasisRowKind kind)
{
    if (kind == BasisRowKind::Unit)
        return 1.0;
    double largest = 0.0;
    constexpr auto kPositions = dct::CurvePositions();
    for (int k = 0; k < dct::kBlockLength; ++k)
        for (const double x : kPositions)
            largest = std::max(largest, std::abs(dct::WeightedBasisValue(model, k, x)));
    // The dots count too, so that the result bounds them whatever positions the curve samples.
    for (int k = 0; k < dct::kBlockLength; ++k)
        for (const double value : BasisRowValues(model, k, kind))
            largest = std::max(largest, std::abs(value));
    return largest;
}

void DrawBasisRow(Canvas& canvas, int width, int height, const DctModel& model, int k, BasisRowKind kind,
                  double largest)
{
    const RowGeometry geometry(width, height, largest);
    const Colour colour = k < model.CoefficientCount ? canvas.Black() : canvas.Grey();
    canvas.SetPenColor(colour);
    canvas.SetBrushColor(colour);
    canvas.SetBrushStyle(BrushStyle::Solid);

    // The zero line goes first, so that the curve and dots lie over it.
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(geometry.Column(0.0), geometry.Middle());
    canvas.LineTo(geometry.Column(kPositionSpan), geometry.Middle());

    canvas.SetPenStyle(PenStyle::Solid);
    constexpr auto kPositions = dct::CurvePositions();
    for (std::size_t p = 0; p < kPositions.size(); ++p) {
        const int x = geometry.Column(kPositions[p]);
        const int y = geometry.Row(RowValue(model, k, kind, kPositions[p]));
        if (p == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
    for (int j = 0; j < dct::kBlockLength; ++j) {
        const int cx = geometry.Column(j);
        const int cy = geometry.Row(RowValue(model, k, kind, j));
        // A centre at 20 gives a box from 17 to 24, one pixel longer on the far sides.
        canvas.Ellipse(TruncateToPixel(cx - kDotRadius), TruncateToPixel(cy - kDotRadius),
                       TruncateToPixel(cx + kDotRadius + 1.0), TruncateToPixel(cy + kDotRadius + 1.0));
    }
}

} // namespace plot
