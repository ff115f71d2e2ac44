#include "drawing/clip.h"

#include <algorithm>
#include <cstdint>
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

namespace {

// The run from start to end along one axis cut to the columns first to last:
// the start kept a whole number of periods, and at least one, before first.
std::optional<std::pair<int, int>> CutRun(int start, int end, std::int64_t first, std::int64_t last, int period)
{
    const bool forward = start <= end;
    const std::int64_t low = std::min(start, end);
    const std::int64_t high = std::max(start, end);
    if (high < first || low > last)
        return std::nullopt;
    // Counted from the start, along the line's own direction.
    const std::int64_t lead = forward ? first - start : start - last;
    const std::int64_t periods = lead > 0 && period > 0 ? lead / period - 1 : 0;
    const std::int64_t from = periods > 0 ? start + (forward ? periods : -periods) * period : start;
    const std::int64_t to = forward ? std::min<std::int64_t>(end, last) : std::max<std::int64_t>(end, first);
    return std::pair{static_cast<int>(from), static_cast<int>(to)};
}

} // namespace

std::optional<StraightLine> CutStraightLine(const StraightLine& line, const Rect& area, int period, int reach)
{
    const bool level = line.y0 == line.y1;
    const bool upright = line.x0 == line.x1;
    if (!level && !upright) {
        const bool meets = std::max(line.x0, line.x1) >= std::int64_t{area.left} - reach &&
                           std::min(line.x0, line.x1) < std::int64_t{area.right} + reach &&
                           std::max(line.y0, line.y1) >= std::int64_t{area.top} - reach &&
                           std::min(line.y0, line.y1) < std::int64_t{area.bottom} + reach;
        return meets ? std::optional(line) : std::nullopt;
    }
    const std::int64_t first = std::int64_t{level ? area.left : area.top} - reach;
    const std::int64_t last = std::int64_t{level ? area.right : area.bottom} - 1 + reach;
    const std::int64_t across = level ? line.y0 : line.x0;
    const std::int64_t acrossFirst = std::int64_t{level ? area.top : area.left} - reach;
    const std::int64_t acrossLast = std::int64_t{level ? area.bottom : area.right} - 1 + reach;
    if (across < acrossFirst || across > acrossLast)
        return std::nullopt;
    const auto run = level ? CutRun(line.x0, line.x1, first, last, period)
                           : CutRun(line.y0, line.y1, first, last, period);
    if (!run)
        return std::nullopt;
    if (level)
        return StraightLine{run->first, line.y0, run->second, line.y1};
    return StraightLine{line.x0, run->first, line.x1, run->second};
}

} // namespace drawing
