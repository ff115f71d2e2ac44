// Rows for values in a picture whose scale follows what it shows: the range
// of the values, never narrower than the grey levels 0 to 255, so a flat or
// small row does not fill the picture with noise.
#pragma once

#include "plot/pixel.h"

#include <algorithm>
#include <cmath>

namespace plot {

inline constexpr double kLowestGreyLevel = 0.0;
inline constexpr double kHighestGreyLevel = 255.0;

class ValueRange {
public:
    ValueRange() = default;

    // Widens the range to take value in; values that are not finite are left
    // out, they have no row.
    void Include(double value)
    {
        if (!std::isfinite(value))
            return;
        low_ = std::min(low_, value);
        high_ = std::max(high_, value);
    }

    template <class Values>
    void IncludeAll(const Values& values)
    {
        for (const double value : values)
            Include(value);
    }

    double Low() const { return low_; }
    double High() const { return high_; }

private:
    double low_ = kLowestGreyLevel;
    double high_ = kHighestGreyLevel;
};

// Maps the range onto the rows from top to bottom, the high end at the top.
class ValueRows {
public:
    ValueRows(const ValueRange& range, double top, double bottom)
        : high_(range.High()), top_(top), scale_((bottom - top) / (range.High() - range.Low()))
    {
    }

    int Row(double value) const { return TruncateToPixel(top_ + (high_ - value) * scale_); }

private:
    double high_;
    double top_;
    double scale_;
};

} // namespace plot
