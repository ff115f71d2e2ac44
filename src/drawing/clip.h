// Cutting drawing down to an area before it reaches a rasteriser, which may
// mishandle coordinates far outside anything it can show.
#pragma once

#include "drawing/rect.h"

#include <optional>

namespace drawing {

struct ClipPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const ClipPoint&, const ClipPoint&) = default;
};

struct ClipSegment {
    ClipPoint from;
    ClipPoint to;
    friend bool operator==(const ClipSegment&, const ClipSegment&) = default;
};

// The part of the segment from (x0, y0) to (x1, y1) that lies in area, in the
// same direction, or nothing if no point of it does. A segment that only
// touches the area's edge or corner gives that point.
std::optional<ClipSegment> ClipToArea(int x0, int y0, int x1, int y1, const Rect& area);

// Whether the box from (x1, y1) to (x2, y2), both corners included, has any
// pixel in area.
bool BoxMeetsArea(int x1, int y1, int x2, int y2, const Rect& area);

struct StraightLine {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    friend bool operator==(const StraightLine&, const StraightLine&) = default;
};

// The part of the line from (x0, y0) to (x1, y1), its pen reaching reach
// pixels beyond its ends and sides, that lights what the whole line lights
// in area, or nothing when it lights nothing there. An upright or level line
// is cut short: its start moves on only by whole periods, so that a dash
// pattern repeating every period pixels from the start lights the same
// pixels (a period of 0 keeps the start), and its end stops beyond the area.
// A slanting line, whose pixels depend on both its ends, stays whole.
std::optional<StraightLine> CutStraightLine(const StraightLine& line, const Rect& area, int period, int reach);

} // namespace drawing
