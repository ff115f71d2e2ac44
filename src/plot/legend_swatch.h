// A legend's sample of what a plot draws: a bar, a solid or dotted line, a
// sample's dot, or dots joined by a line, in one of the two inks a canvas
// draws a drawing in. A plot draws each thing its legend names with the very
// swatch the legend shows (its ink and its pen), so the legend stays true
// under every colour scheme, where "black" may well be white.
#pragma once

#include "drawing/canvas.h"

namespace plot {

// The canvas's ink for what is used, and its fainter one for what is left out.
enum class Ink { Black, Grey };

enum class Mark { Bar, SolidLine, DottedLine, Dot, DotsOnLine };

struct Swatch {
    Mark mark;
    Ink ink;
};

// The program's rule for bars: kept in the full ink, left out in the faint one.
inline constexpr Swatch kKeptBar{Mark::Bar, Ink::Black};
inline constexpr Swatch kLeftOutBar{Mark::Bar, Ink::Grey};

drawing::Colour InkOf(const drawing::Canvas& canvas, Ink ink);

// The pen's style for a line of this swatch.
constexpr drawing::PenStyle PenStyleOf(const Swatch& swatch)
{
    return swatch.mark == Mark::DottedLine ? drawing::PenStyle::Dot : drawing::PenStyle::Solid;
}

// The swatch in an area of its own, centred.
void DrawLegendSwatch(drawing::Canvas& canvas, int width, int height, const Swatch& swatch);

} // namespace plot
