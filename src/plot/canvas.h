// The few drawing operations the plot needs, so the plot can be drawn on a
// screen, into an image or into a recording for the tests alike.
#pragma once

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid };
enum class Color { Black };

class Canvas {
public:
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetPenColor(Color color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual void SetBrushColor(Color color) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line from the current point to (x, y), which becomes the current point.
    virtual void LineTo(int x, int y) = 0;
    // An outlined and filled ellipse in the box from (x1, y1) to (x2, y2).
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;

protected:
    ~Canvas() = default;
};
