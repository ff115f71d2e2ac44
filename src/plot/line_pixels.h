// The pixels a one-pixel line between two pixels lights, worked out once
// here so that the screen and every picture of the plot light the same ones.
#pragma once

#include <cstdint>
#include <cstdlib>

// A row's pixels from left to right, both included.
struct PixelRun {
    int y;
    int left;
    int right;
};

// Both ends and one pixel for every step along the line's longer axis, each
// the one nearest the true line; a dotted line lights every third of them,
// the first where it starts. Neighbouring pixels of a row come as one run,
// and runs in the order the line is drawn. Written out here, not behind a
// function pointer, because a steep line gives a run for every pixel.
template <class RunSink>
void ForEachLineRun(int x0, int y0, int x1, int y1, bool dotted, RunSink&& sink)
{
    constexpr std::int64_t kDotPitch = 3;
    // Wide enough that no difference or doubled step overflows.
    const std::int64_t dx = std::abs(std::int64_t{x1} - x0);
    const std::int64_t dy = std::abs(std::int64_t{y1} - y0);
    const bool alongX = dx >= dy;
    const std::int64_t major = alongX ? dx : dy;
    const std::int64_t minor = alongX ? dy : dx;
    const std::int64_t majorStep = (alongX ? x1 < x0 : y1 < y0) ? -1 : 1;
    const std::int64_t minorStep = (alongX ? y1 < y0 : x1 < x0) ? -1 : 1;
    std::int64_t along = alongX ? x0 : y0;
    std::int64_t across = alongX ? y0 : x0;
    // Twice the distance past the midpoint between the two candidate pixels
    // of the next step, times the major extent: integers only, so every
    // drawing of one line lights the same pixels.
    std::int64_t error = 2 * minor - major;
    PixelRun run{0, 0, 0};
    bool open = false;
    for (std::int64_t step = 0; step <= major; ++step) {
        if (!dotted || step % kDotPitch == 0) {
            const int x = static_cast<int>(alongX ? along : across);
            const int y = static_cast<int>(alongX ? across : along);
            if (open && y == run.y && (x == run.right + 1 || x == run.left - 1)) {
                run.left = x < run.left ? x : run.left;
                run.right = x > run.right ? x : run.right;
            } else {
                if (open)
                    sink(run);
                run = {y, x, x};
                open = true;
            }
        }
        if (error > 0) {
            across += minorStep;
            error -= 2 * major;
        }
        error += 2 * minor;
        along += majorStep;
    }
    if (open)
        sink(run);
}
