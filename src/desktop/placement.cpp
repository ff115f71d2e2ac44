#include "desktop/placement.h"

#include <algorithm>

namespace {

// The start of a span of length size moved into [areaStart, areaStart + areaSize).
int SpanStartInside(int start, int size, int areaStart, int areaSize)
{
    const long long lastStart = static_cast<long long>(areaStart) + areaSize - size;
    const long long moved = std::min<long long>(start, lastStart);
    return static_cast<int>(std::max<long long>(moved, areaStart));
}

} // namespace

Box MovedInto(Box window, Box area)
{
    window.left = SpanStartInside(window.left, window.width, area.left, area.width);
    window.top = SpanStartInside(window.top, window.height, area.top, area.height);
    return window;
}
