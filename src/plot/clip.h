// Cutting drawing down to an area before it reaches a rasteriser, which may
// mishandle coordinates far outside anything it can show.
#pragma once

#include <optional>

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

// An area in pixels, both ends included.
struct ClipArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The part of the segment from (x0, y0) to (x1, y1) that lies in area, in the
// same direction, or nothing if no point of it does. A segment that only
// touches the area's edge or corner gives that point.
std::optional<ClipSegment> ClipToArea(int x0, int y0, int x1, int y1, const ClipArea& area);

// Whether the box from (x1, y1) to (x2, y2) has any point in area.
bool BoxMeetsArea(int x1, int y1, int x2, int y2, const ClipArea& area);
