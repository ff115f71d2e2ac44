#include "drawing/clip.h"

#include <algorithm>
#include <utility>

namespace drawing {

namespace {

bool Inside(int x, int y, const Rect& area)
{
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

ClipPoint Point(int x, int y)
{
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

std::optional<ClipSegment> ClipToArea(int x0, int y0, int x1, int y1, const Rect& area)
{
    // Ends that are already inside are passed on exactly, not recomputed.
    if (Inside(x0, y0, area) && Inside(x1, y1, area))
        return ClipSegment{Point(x0, y0), Point(x1, y1)};

    // Liang-Barsky, against the area's last column and row. Every difference
    // is taken in double: int ends at opposite limits of int would overflow.
    const ClipPoint a = Point(x0, y0);
    const double dx = static_cast<double>(x1) - a.x;
    const double dy = static_cast<double>(y1) - a.y;
    double enter = 0.0;
    double leave = 1.0;
    const std::pair<double, double> edges[] = {
        {-dx, a.x - area.left},
        {dx, (area.right - 1.0) - a.x},
        {-dy, a.y - area.top},
        {dy, (area.bottom - 1.0) - a.y},
    };
    for (const auto& [p, q] : edges) {
        if (p == 0.0) {
            // Parallel to this edge: wholly outside it, or never crossing it.
            if (q < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    return ClipSegment{{a.x + enter * dx, a.y + enter * dy}, {a.x + leave * dx, a.y + leave * dy}};
}

bool BoxMeetsArea(int x1, int y1, int x2, int y2, const Rect& area)
{
    return x2 >= area.left && x1 < area.right && y2 >= area.top && y1 < area.bottom;
}

} // namespace drawing
