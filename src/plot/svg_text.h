// The pieces an SVG document is written from, the same whatever the user's
// regional settings: numbers with "." as decimal point and no grouping,
// colours in hexadecimal, and text that cannot be taken for markup.
#pragma once

#include <string>
#include <string_view>

// An 8-bit sRGB colour; channels outside 0 to 255 are clamped when written.
struct SvgColour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The shortest text that reads back as value ("40.5", "-3", "1e+300").
std::string SvgNumber(double value);

// "#rrggbb" in lower case.
std::string SvgColourText(SvgColour colour);

// text with &, <, > and " written as entities, for element content and
// attribute values alike. Control characters other than tab and line ends,
// which XML cannot carry, are left out.
std::string SvgEscaped(std::string_view text);
