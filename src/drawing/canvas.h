// The few drawing operations the plots need, so they can be drawn on a
// screen, into an image, as SVG or into a recording alike.
#pragma once

#include "drawing/colour.h"

#include <string>

namespace drawing {

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid };

class Canvas {
public:
    // The colours this canvas draws the drawing's black and grey in.
    Colour Black() const { return inks_.black; }
    Colour Grey() const { return inks_.grey; }

    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetPenColor(Colour colour) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual void SetBrushColor(Colour colour) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line from the current point to (x, y), which becomes the current point.
    virtual void LineTo(int x, int y) = 0;
    // An outlined and filled ellipse in the box from (x1, y1) to (x2, y2).
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // The box from (x1, y1) up to but not including (x2, y2), filled with the
    // brush and not outlined.
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
    // One line of text in the pen's colour, ending at column right and
    // centred on row middle, in the canvas's own font.
    virtual void RightAlignedText(int right, int middle, const std::string& text) = 0;

protected:
    explicit Canvas(const Inks& inks) : inks_(inks) {}
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
    ~Canvas() = default;

private:
    Inks inks_;
};

} // namespace drawing
