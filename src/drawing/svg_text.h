// The pieces an SVG document is written from, the same whatever the user's
// regional settings: numbers with "." as decimal point and no grouping,
// colours in hexadecimal, and text that cannot be taken for markup.
#pragma once

#include "drawing/colour.h"

#include <string>
#include <string_view>

namespace drawing {

// The shortest text that reads back as value ("40.5", "-3", "1e+300").
std::string SvgNumber(double value);

// "#rrggbb" in lower case; channels outside 0 to 255 are clamped.
std::string SvgColourText(Colour colour);

// text with &, <, > and " written as entities, for element content and
// attribute values alike. Control characters other than tab and line ends,
// which XML cannot carry, are left out.
std::string SvgEscaped(std::string_view text);

} // namespace drawing
