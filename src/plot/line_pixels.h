// The pixels a one-pixel line between two pixels lights, worked out once
// here so that the screen and every picture of the plot light the same ones.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// A row's pixels from left to right, both included.
struct PixelRun {
    int y;
    int left;
    int right;
};

// The pixels from (left, top) to (right, bottom), both corners included.
struct PixelBounds {
    int left;
    int top;
    int right;
    int bottom;
};

namespace line_pixels {

// Products of two coordinates' differences need more than 64 bits.
__extension__ using Wide = __int128;

// n / d rounded down, for d > 0.
constexpr Wide FloorDivide(Wide n, Wide d)
{
    const Wide quotient = n / d;
    return n % d != 0 && n < 0 ? quotient - 1 : quotient;
}

} // namespace line_pixels

// Both ends and one pixel for every step along the line's longer axis, each
// the one nearest the true line (halfway goes back towards the start); a
// dotted line lights every third of them, the first where it starts. Only
// the pixels within bounds are given, neighbouring ones of a row as one run,
// and runs in the order the line is drawn. The walk starts where the line
// enters bounds, so a long line costs only its part there. Written out here,
// not behind a function pointer, because a steep line gives a run a pixel.
template <class RunSink>
void ForEachLineRunWithin(int x0, int y0, int x1, int y1, bool dotted, const PixelBounds& bounds, RunSink&& sink)
{
    using line_pixels::FloorDivide;
    using line_pixels::Wide;
    constexpr std::int64_t kDotPitch = 3;
    const std::int64_t dx = std::abs(std::int64_t{x1} - x0);
    const std::int64_t dy = std::abs(std::int64_t{y1} - y0);
    const bool alongX = dx >= dy;
    const std::int64_t major = alongX ? dx : dy;
    const std::int64_t minor = alongX ? dy : dx;
    const std::int64_t majorStep = (alongX ? x1 < x0 : y1 < y0) ? -1 : 1;
    const std::int64_t minorStep = (alongX ? y1 < y0 : x1 < x0) ? -1 : 1;
    const std::int64_t alongStart = alongX ? x0 : y0;
    const std::int64_t acrossStart = alongX ? y0 : x0;
    const std::int64_t low = alongX ? bounds.left : bounds.top;
    const std::int64_t high = alongX ? bounds.right : bounds.bottom;
    const std::int64_t acrossLow = alongX ? bounds.top : bounds.left;
    const std::int64_t acrossHigh = alongX ? bounds.bottom : bounds.right;
    // The steps whose pixel lies within bounds along the line, then across
    // it: at step i the line has gone across the minor extent's share of
    // i, rounded to nearest with halves down, ceil((2 minor i - major) /
    // (2 major)) pixels.
    Wide first = std::max<std::int64_t>(0, majorStep > 0 ? low - alongStart : alongStart - high);
    Wide last = std::min(major, majorStep > 0 ? high - alongStart : alongStart - low);
    const std::int64_t nearest = minorStep > 0 ? acrossLow - acrossStart : acrossStart - acrossHigh;
    const std::int64_t farthest = minorStep > 0 ? acrossHigh - acrossStart : acrossStart - acrossLow;
    if (minor == 0) {
        if (nearest > 0 || farthest < 0)
            return;
    } else {
        first = std::max(first, FloorDivide(Wide{major} * (2 * nearest - 1), Wide{2} * minor) + 1);
        last = std::min(last, FloorDivide(Wide{major} * (2 * farthest + 1), Wide{2} * minor));
    }
    if (first > last)
        return;
    const Wide crossed = major == 0 ? 0 : -FloorDivide(Wide{major} - Wide{2} * minor * first, Wide{2} * major);
    // Twice the distance past the midpoint between the next step's two
    // candidates, times the major extent: integers only, so every drawing
    // of one line, whole or in parts, lights the same pixels.
    auto error = static_cast<std::int64_t>(Wide{2} * minor * (first + 1) - major - Wide{2} * major * crossed);
    const auto firstStep = static_cast<std::int64_t>(first);
    const auto lastStep = static_cast<std::int64_t>(last);
    std::int64_t along = alongStart + firstStep * majorStep;
    std::int64_t across = acrossStart + static_cast<std::int64_t>(crossed) * minorStep;
    // One step along; whether it went across too.
    const auto advance = [&] {
        const bool crossing = error > 0;
        if (crossing) {
            across += minorStep;
            error -= 2 * major;
        }
        error += 2 * minor;
        along += majorStep;
        return crossing;
    };
    // The pixels from one step to another at the place across given.
    const auto give = [&](std::int64_t from, std::int64_t to, std::int64_t at) {
        const std::int64_t lowest = std::min(from, to);
        const std::int64_t highest = std::max(from, to);
        if (alongX)
            sink(PixelRun{static_cast<int>(at), static_cast<int>(lowest), static_cast<int>(highest)});
        else
            for (std::int64_t y = lowest; y <= highest; ++y)
                sink(PixelRun{static_cast<int>(y), static_cast<int>(at), static_cast<int>(at)});
    };
    if (dotted) {
        for (std::int64_t step = firstStep; step <= lastStep; ++step) {
            if (step % kDotPitch == 0)
                give(along, along, across);
            advance();
        }
        return;
    }
    // The pixels of one row (or column) of a solid line go out together.
    std::int64_t runStart = along;
    for (std::int64_t step = firstStep; step <= lastStep; ++step) {
        const std::int64_t here = along;
        const std::int64_t at = across;
        if (advance()) {
            give(runStart, here, at);
            runStart = along;
        }
    }
    if (runStart != along)
        give(runStart, along - majorStep, across);
}

// The whole line's runs.
template <class RunSink>
void ForEachLineRun(int x0, int y0, int x1, int y1, bool dotted, RunSink&& sink)
{
    const PixelBounds whole{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    ForEachLineRunWithin(x0, y0, x1, y1, dotted, whole, sink);
}
