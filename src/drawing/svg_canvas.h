// The plot's canvas as SVG text, without Qt. Shapes are placed so that a
// renderer lights the same pixels as the painter lights in a PNG: lines run
// through pixel centres, dots of a dotted line stay apart, and nothing is
// smoothed over neighbouring pixels.
#pragma once

#include "drawing/canvas.h"
#include "drawing/clip.h"
#include "drawing/svg_text.h"

#include <string>

namespace drawing {

class SvgCanvas : public Canvas {
public:
    // A picture of width by height pixels on background, titled title; a
    // side below 1 is taken as 1. Drawing far outside it is cut down, as on
    // the screen.
    SvgCanvas(int width, int height, const Inks& inks, Colour background, const std::string& title);

    void SetPenStyle(PenStyle style) override;
    void SetPenColor(Colour colour) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Colour colour) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void RightAlignedText(int right, int middle, const std::string& text) override;

    // The whole document as drawn so far, ready to be written to a file.
    std::string Document() const;

private:
    void Line(ClipPoint from, ClipPoint to);

    Rect bounds_;
    std::string head_;
    std::string body_;
    PenStyle penStyle_ = PenStyle::Solid;
    Colour pen_;
    Colour brush_;
    int currentX_ = 0;
    int currentY_ = 0;
};

} // namespace drawing
