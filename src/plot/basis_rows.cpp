#include "plot/basis_rows.h"

#include "dct/curve_positions.h"
#include "dct/dct.h"
#include "dct/number_text.h"
#include "plot/pixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kTextRight = 108.0; // room for the longest text, "-6074001361.9908"
constexpr double kCurveLeft = kTextRight + 12.0;
constexpr double kRightMargin = 12.0;
constexpr double kPositionSpan = 7.0;
constexpr double kRowPadding = 3.0; // keeps a full swing off the neighbouring rows
constexpr double kDotRadius = 3.0;
constexpr int kCaptionDecimals = 4;

using CurveValues = std::array<double, kCurvePointCount>;

struct RowValues {
    CurveValues curve;
    std::array<double, kBlockLength> dots;
};

std::array<RowValues, kBlockLength> AllRowValues(const DctModel& model)
{
    std::array<RowValues, kBlockLength> rows{};
    constexpr auto kPositions = CurvePositions();
    for (int k = 0; k < kBlockLength; ++k) {
        RowValues& row = rows[static_cast<std::size_t>(k)];
        for (std::size_t p = 0; p < kPositions.size(); ++p)
            row.curve[p] = WeightedBasisValue(model, k, kPositions[p]);
        for (int j = 0; j < kBlockLength; ++j)
            row.dots[static_cast<std::size_t>(j)] = WeightedBasisValue(model, k, j);
    }
    return rows;
}

// One scale for all rows, so that their sizes compare as the coefficients do.
double LargestMagnitude(const std::array<RowValues, kBlockLength>& rows)
{
    double largest = 0.0;
    for (const RowValues& row : rows) {
        for (const double value : row.curve)
            largest = std::max(largest, std::abs(value));
        for (const double value : row.dots)
            largest = std::max(largest, std::abs(value));
    }
    return largest;
}

class RowGeometry {
public:
    RowGeometry(int width, int height, double largest)
        : sx_((width - kRightMargin - kCurveLeft) / kPositionSpan),
          band_(height / static_cast<double>(kBlockLength)),
          scale_(largest > 0.0 ? (band_ / 2.0 - kRowPadding) / largest : 0.0)
    {
    }

    int TextRight() const { return TruncateToPixel(kTextRight); }
    int Column(double position) const { return TruncateToPixel(kCurveLeft + position * sx_); }
    int Middle(int k) const { return Row(k, 0.0); }
    int Row(int k, double value) const { return TruncateToPixel((k + 0.5) * band_ - value * scale_); }

private:
    double sx_;
    double band_;
    double scale_;
};

void DrawRow(Canvas& canvas, const RowGeometry& geometry, const DctModel& model, int k, const RowValues& values)
{
    const Color color = k < model.CoefficientCount ? Color::Black : Color::Grey;
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);

    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(geometry.Column(0.0), geometry.Middle(k));
    canvas.LineTo(geometry.Column(kPositionSpan), geometry.Middle(k));

    canvas.SetPenStyle(PenStyle::Solid);
    constexpr auto kPositions = CurvePositions();
    for (std::size_t p = 0; p < kPositions.size(); ++p) {
        const int x = geometry.Column(kPositions[p]);
        const int y = geometry.Row(k, values.curve[p]);
        if (p == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
    for (int j = 0; j < kBlockLength; ++j) {
        const int cx = geometry.Column(j);
        const int cy = geometry.Row(k, values.dots[static_cast<std::size_t>(j)]);
        canvas.Ellipse(TruncateToPixel(cx - kDotRadius), TruncateToPixel(cy - kDotRadius),
                       TruncateToPixel(cx + kDotRadius + 1.0), TruncateToPixel(cy + kDotRadius + 1.0));
    }

    const double coefficient = model.Coefficients[static_cast<std::size_t>(k)];
    canvas.RightAlignedText(geometry.TextRight(), geometry.Middle(k), FormatFixed(coefficient, kCaptionDecimals));
}

} // namespace

void DrawBasisRows(Canvas& canvas, int width, int height, const DctModel& model)
{
    const std::array<RowValues, kBlockLength> rows = AllRowValues(model);
    const RowGeometry geometry(width, height, LargestMagnitude(rows));
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (int k = 0; k < kBlockLength; ++k)
        DrawRow(canvas, geometry, model, k, rows[static_cast<std::size_t>(k)]);
}
