// The few drawing operations the plots need, so they can be drawn on a
// screen, into an image or into a recording for the tests alike.
#pragma once

#include <string>

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid };
// Grey is for what a picture shows but leaves out, fainter than Black.
enum class Color { Black, Grey };

class Canvas {
public:
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetPenColor(Color color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual void SetBrushColor(Color color) = 0;
    // A grey that stands for a value, 0 black to 255 white, the same under
    // every colour scheme.
    virtual void SetBrushGreyLevel(int level) = 0;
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
    ~Canvas() = default;
};
