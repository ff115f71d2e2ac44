// The plot's canvas as SVG text, without Qt. Shapes are placed so that a
// renderer lights the same pixels as the painter lights in a PNG: lines run
// through pixel centres, dots of a dotted line stay apart, and nothing is
// smoothed over neighbouring pixels.
#pragma once

#include "plot/canvas.h"
#include "plot/clip.h"
#include "plot/svg_text.h"

#include <string>

// What the picture's Black and Grey stand for, and what fills it before
// anything is drawn.
struct SvgColours {
    SvgColour ink;
    SvgColour grey;
    SvgColour background;
};

class SvgCanvas : public Canvas {
public:
    // A picture of width by height pixels, titled title; a side below 1 is
    // taken as 1. Drawing far outside it is cut down, as on the screen.
    SvgCanvas(int width, int height, const SvgColours& colours, const std::string& title);

    void SetPenStyle(PenStyle style) override;
    void SetPenColor(Color color) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Color color) override;
    void SetBrushGreyLevel(int level) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void RightAlignedText(int right, int middle, const std::string& text) override;

    // The whole document as drawn so far, ready to be written to a file.
    std::string Document() const;

private:
    SvgColour InkOf(Color color) const;
    void Line(ClipPoint from, ClipPoint to);

    SvgColours colours_;
    ClipArea bounds_;
    std::string head_;
    std::string body_;
    PenStyle penStyle_ = PenStyle::Solid;
    SvgColour pen_;
    SvgColour brush_;
    int currentX_ = 0;
    int currentY_ = 0;
};
