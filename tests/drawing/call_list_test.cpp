// A drawing kept as its calls draws, played again, what it drew itself.
#include "drawing/call_list.h"
#include "drawing/svg_canvas.h"

#include <gtest/gtest.h>

#include <string>

using drawing::BrushStyle;
using drawing::CallList;
using drawing::Canvas;
using drawing::Colour;
using drawing::Inks;
using drawing::PenStyle;
using drawing::SvgCanvas;

namespace {

constexpr Inks kInks{{10, 20, 30}, {120, 130, 140}};

// Every call, the inks among them, with the current point carried from one
// line to the next and across a change of pen.
void Drawing(Canvas& canvas)
{
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenColor(canvas.Grey());
    canvas.MoveTo(2, 3);
    canvas.LineTo(40, 3);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(canvas.Black());
    canvas.LineTo(40, 30);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(Colour{200, 100, 50});
    canvas.Ellipse(5, 5, 12, 12);
    canvas.FillRect(20, 20, 30, 26);
    canvas.RightAlignedText(60, 40, "-0.0000 & <x>");
}

std::string Svg(void (*draw)(Canvas&))
{
    SvgCanvas svg(64, 48, kInks, Colour{239, 239, 239}, "calls");
    draw(svg);
    return svg.Document();
}

TEST(CallList, PlaysTheDrawingAsItWasDrawn)
{
    const std::string direct = Svg(Drawing);
    const std::string played = Svg([](Canvas& canvas) {
        CallList calls(kInks);
        Drawing(calls);
        calls.PlayOn(canvas);
    });
    EXPECT_EQ(played, direct);
    EXPECT_EQ(Svg([](Canvas& canvas) { CallList(kInks).PlayOn(canvas); }), Svg([](Canvas&) {}));
}

} // namespace
