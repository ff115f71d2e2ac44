// Where positions and values land in the plot for one paint box size, and
// back: which value and position lie under a pixel.
#pragma once

#include "plot/pixel.h"

namespace plot {

inline constexpr double kPlotMargin = 40.0;
inline constexpr double kPlotPositionSpan = 7.0;
inline constexpr double kPlotValueSpan = 600.0;
inline constexpr double kPlotValueOffset = 300.0; // puts -300 on the bottom side
inline constexpr double kSampleDotRadius = 5.0;

// Everything is derived from the size at each paint; the int size is widened
// to double first so that no box size can overflow the arithmetic.
class PlotGeometry {
public:
    PlotGeometry(int width, int height)
        : right_(width - kPlotMargin),
          bottom_(height - kPlotMargin),
          sx_((width - 2.0 * kPlotMargin) / kPlotPositionSpan),
          sy_((height - 2.0 * kPlotMargin) / kPlotValueSpan)
    {
    }

    int Left() const { return TruncateToPixel(kPlotMargin); }
    int Top() const { return TruncateToPixel(kPlotMargin); }
    int Right() const { return TruncateToPixel(right_); }
    int Bottom() const { return TruncateToPixel(bottom_); }

    // Column of a whole sample position: a dot and a vertex of the eight-point line.
    int Column(double position) const { return TruncateToPixel(position * sx_ + kPlotMargin); }

    // Column of a curve vertex. The half is added after the margin, and only
    // here, which puts the curve one column right of the dots in places.
    int CurveColumn(double position) const
    {
        return TruncateToPixel(position * sx_ + kPlotMargin + kCurveColumnRounding);
    }

    int Row(double value) const { return TruncateToPixel(bottom_ - (value + kPlotValueOffset) * sy_); }

    // A box 80 pixels wide or high squeezes every position or every value
    // onto one column or row, so nothing can be read back from there.
    bool HasPositionAxis() const { return sx_ != 0.0; }
    bool HasValueAxis() const { return sy_ != 0.0; }

    // The real position and value that Column and Row map onto the real
    // column x and row y, before truncation; only with the axis there.
    double PositionAt(double x) const { return (x - kPlotMargin) / sx_; }
    double ValueAt(double y) const { return (bottom_ - y) / sy_ - kPlotValueOffset; }

private:
    static constexpr double kCurveColumnRounding = 0.5;

    double right_;
    double bottom_;
    double sx_;
    double sy_;
};

} // namespace plot
