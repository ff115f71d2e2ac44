#include "desktop/placement.h"

#include <algorithm>
#include <tuple>

namespace desktop {

namespace {

constexpr int kGap = 8;

// The start of a span of length size moved into [areaStart, areaStart + areaSize).
int SpanStartInside(int start, int size, int areaStart, int areaSize)
{
    const long long lastStart = static_cast<long long>(areaStart) + areaSize - size;
    const long long moved = std::min<long long>(start, lastStart);
    return static_cast<int>(std::max<long long>(moved, areaStart));
}

long long SpanOverlap(long long start, long long size, long long otherStart, long long otherSize)
{
    return std::max(0LL, std::min(start + size, otherStart + otherSize) - std::max(start, otherStart));
}

Box At(const Box& size, int left, int top)
{
    return {left, top, size.width, size.height};
}

// The places beside one box, right first, as a reader's eye moves on.
void AddBeside(const Box& window, const Box& neighbour, std::vector<Box>& places)
{
    places.push_back(At(window, neighbour.left + neighbour.width + kGap, neighbour.top));
    places.push_back(At(window, neighbour.left - kGap - window.width, neighbour.top));
}

// The four strips of area beside owner, right of it first, then left,
// below and above; empty where owner leaves no room.
std::vector<Box> StripsBeside(const Box& owner, const Box& area)
{
    const int right = owner.left + owner.width + kGap;
    const int below = owner.top + owner.height + kGap;
    return {{right, area.top, area.left + area.width - right, area.height},
            {area.left, area.top, owner.left - kGap - area.left, area.height},
            {area.left, below, area.width, area.top + area.height - below},
            {area.left, area.top, area.width, owner.top - kGap - area.top}};
}

} // namespace

Box ShrunkBeside(const Box& window, const Box& owner, const Box& area)
{
    Box best{owner.left, owner.top, 0, 0};
    const std::vector<Box> strips = StripsBeside(owner, area);
    for (std::size_t side = 0; side < strips.size(); ++side) {
        const Box& strip = strips[side];
        if (strip.width <= 0 || strip.height <= 0)
            continue;
        Box place = ShrunkInto(window, strip);
        // Against the owner, lined up with its top or left where it can be.
        place.left = side == 1 ? strip.left + strip.width - place.width : (side == 0 ? strip.left : owner.left);
        place.top = side == 2 ? strip.top : (side == 3 ? strip.top + strip.height - place.height : owner.top);
        place = MovedInto(place, strip);
        if (static_cast<long long>(place.width) * place.height > static_cast<long long>(best.width) * best.height)
            best = place;
    }
    return best;
}

Box Framed(const Box& client, const Margins& margins)
{
    return {client.left - margins.left, client.top - margins.top, client.width + margins.left + margins.right,
            client.height + margins.top + margins.bottom};
}

Box Unframed(const Box& frame, const Margins& margins)
{
    return {frame.left + margins.left, frame.top + margins.top, frame.width - margins.left - margins.right,
            frame.height - margins.top - margins.bottom};
}

Box MovedInto(Box window, Box area)
{
    window.left = SpanStartInside(window.left, window.width, area.left, area.width);
    window.top = SpanStartInside(window.top, window.height, area.top, area.height);
    return window;
}

Box ShrunkInto(Box window, Box area)
{
    window.width = std::min(window.width, area.width);
    window.height = std::min(window.height, area.height);
    return window;
}

long long Overlap(const Box& first, const Box& second)
{
    return SpanOverlap(first.left, first.width, second.left, second.width) *
           SpanOverlap(first.top, first.height, second.top, second.height);
}

Box PlacedBeside(Box window, const Box& owner, const std::vector<Box>& open, const Box& area)
{
    window = ShrunkInto(window, area);
    std::vector<Box> places;
    AddBeside(window, owner, places);
    for (const Box& other : open)
        AddBeside(window, other, places);
    places.push_back(At(window, owner.left, owner.top + owner.height + kGap));
    places.push_back(At(window, owner.left, owner.top - kGap - window.height));
    // Then any corner of the screen or of the windows there, lined up with
    // their edges: room is often left in a corner away from all of them.
    std::vector<Box> edges{owner};
    edges.insert(edges.end(), open.begin(), open.end());
    std::vector<int> lefts;
    std::vector<int> tops;
    for (const Box& edge : edges) {
        lefts.insert(lefts.end(), {edge.left, edge.left + edge.width + kGap, edge.left - kGap - window.width});
        tops.insert(tops.end(), {edge.top, edge.top + edge.height + kGap, edge.top - kGap - window.height});
    }
    lefts.insert(lefts.end(), {area.left, area.left + area.width - window.width});
    tops.insert(tops.end(), {area.top, area.top + area.height - window.height});
    for (const int top : tops)
        for (const int left : lefts)
            places.push_back(At(window, left, top));

    // Least of the owner covered, then least of the others, then the earliest
    // preference: the first place that covers nothing wins outright.
    const auto cost = [&](const Box& place) {
        long long others = 0;
        for (const Box& other : open)
            others += Overlap(place, other);
        return std::make_tuple(Overlap(place, owner), others);
    };
    Box best = MovedInto(places.front(), area);
    auto bestCost = cost(best);
    for (const Box& place : places) {
        const Box moved = MovedInto(place, area);
        const auto movedCost = cost(moved);
        if (movedCost < bestCost) {
            best = moved;
            bestCost = movedCost;
        }
    }
    return best;
}

Box ClientOnScreen(const Box& client, const Margins& margins, const Box& area)
{
    return Unframed(MovedInto(ShrunkInto(Framed(client, margins), area), area), margins);
}

Box ClientBeside(const Box& client, const Margins& margins, const Box& ownerFrame, const std::vector<Box>& openFrames,
                 const Box& area)
{
    const Box frame = Framed(client, margins);
    Box placed = PlacedBeside(frame, ownerFrame, openFrames, area);
    if (Overlap(placed, ownerFrame) > 0) {
        const Box smaller = ShrunkBeside(frame, ownerFrame, area);
        if (4 * static_cast<long long>(smaller.width) * smaller.height >= static_cast<long long>(frame.width) * frame.height)
            placed = smaller;
    }
    return Unframed(placed, margins);
}

} // namespace desktop
