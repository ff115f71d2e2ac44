// What a drawing puts on a canvas, shape by shape with the inks it is drawn
// in, so that two drawings of one area can be compared: only where they
// differ does the area need painting again.
#pragma once

#include "plot/canvas.h"

#include <compare>
#include <string>
#include <vector>

// The pixels from (left, top) up to but not including (right, bottom).
struct ShapeBox {
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const ShapeBox&) const = default;
};

struct DrawnShape {
    enum class Kind { Line, Ellipse, Rect, Text };
    Kind kind;
    PenStyle penStyle;
    Color penColor;
    Color brushColor;
    int brushLevel; // -1 where the brush is a Color
    int x1;
    int y1;
    int x2;
    int y2;
    std::string text;
    auto operator<=>(const DrawnShape&) const = default;
};

class ShapeRecorder final : public Canvas {
public:
    std::vector<DrawnShape> shapes;

    void SetPenStyle(PenStyle style) override { penStyle_ = style; }
    void SetPenColor(Color color) override { penColor_ = color; }
    void SetBrushStyle(BrushStyle) override {}
    void SetBrushColor(Color color) override;
    void SetBrushGreyLevel(int level) override { brushLevel_ = level; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void RightAlignedText(int right, int middle, const std::string& text) override;

private:
    void Add(DrawnShape::Kind kind, int x1, int y1, int x2, int y2, std::string text = {});

    PenStyle penStyle_ = PenStyle::Solid;
    Color penColor_ = Color::Black;
    Color brushColor_ = Color::Black;
    int brushLevel_ = -1;
    int x_ = 0;
    int y_ = 0;
};

// The parts of an area width by height that must be painted again for what
// before drew to show what after draws: they cover the box of every shape
// drawn in one and not the other, with room for pen ends and outlines, cut to
// the area; a slanting line is boxed in pieces along it, and boxes are joined
// where that adds little to paint. A changed text, whose extent the
// recording cannot know, takes the area.
std::vector<ShapeBox> ChangedAreas(const std::vector<DrawnShape>& before, const std::vector<DrawnShape>& after,
                                   int width, int height);
