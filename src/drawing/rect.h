// The drawing engine's one rectangle of pixels.
#pragma once

namespace drawing {

// The pixels from (left, top) up to but not including (right, bottom).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect&) const = default;
    bool Empty() const { return left >= right || top >= bottom; }
};

} // namespace drawing
