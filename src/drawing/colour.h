// The drawing engine's one colour: 8-bit sRGB, as a desktop, a picture and
// an SVG document give it.
#pragma once

#include <algorithm>
#include <compare>

namespace drawing {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;

    auto operator<=>(const Colour&) const = default;
};

// A grey that stands for a value, 0 black to 255 white (beyond, the nearer
// end), the same under every colour scheme.
constexpr Colour GreyOfLevel(int level)
{
    const int grey = std::clamp(level, 0, 255);
    return {grey, grey, grey};
}

// What a drawing's black and grey are drawn in where it is shown: the ink
// that reads on the window's colour, and the fainter grey of what a picture
// shows but leaves out.
struct Inks {
    Colour black;
    Colour grey;
};

} // namespace drawing
