// A drawing kept as the calls it made, to be drawn again on other canvases:
// a paint of several areas runs the drawing once and gives it to each.
#pragma once

#include "drawing/canvas.h"

#include <string>
#include <vector>

namespace drawing {

class CallList final : public Canvas {
public:
    // Black() and Grey() give inks, which should be those of the canvases
    // the calls are played on.
    explicit CallList(const Inks& inks) : Canvas(inks) {}

    void SetPenStyle(PenStyle style) override;
    void SetPenColor(Colour colour) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Colour colour) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void RightAlignedText(int right, int middle, const std::string& text) override;

    // Makes every call again, in order, on canvas.
    void PlayOn(Canvas& canvas) const;

private:
    struct Call {
        enum class Kind { PenStyle, PenColour, BrushStyle, BrushColour, MoveTo, LineTo, Ellipse, FillRect, Text };
        Kind kind = Kind::MoveTo;
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        Colour colour;
        PenStyle penStyle = PenStyle::Solid;
        BrushStyle brushStyle = BrushStyle::Solid;
        std::string text;
    };

    Call& Add(Call::Kind kind, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0);

    std::vector<Call> calls_;
};

} // namespace drawing
