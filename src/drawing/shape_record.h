// What a drawing puts on a canvas, shape by shape with the inks it is drawn
// in, so that two drawings of one area can be compared: only where they
// differ does the area need painting again.
#pragma once

#include "drawing/canvas.h"
#include "drawing/rect.h"

#include <compare>
#include <string>
#include <vector>

namespace drawing {

struct DrawnShape {
    enum class Kind { Line, Ellipse, Rect, Text };
    Kind kind;
    PenStyle penStyle;
    Colour penColour;
    Colour brushColour;
    int x1;
    int y1;
    int x2;
    int y2;
    std::string text;
    auto operator<=>(const DrawnShape&) const = default;
};

// Records in inks of its own: what matters is only that two recordings of
// one drawing agree, and that they tell every change of colour.
class ShapeRecorder final : public Canvas {
public:
    ShapeRecorder();

    std::vector<DrawnShape> shapes;

    void SetPenStyle(PenStyle style) override { penStyle_ = style; }
    void SetPenColor(Colour colour) override { penColour_ = colour; }
    void SetBrushStyle(BrushStyle) override {}
    void SetBrushColor(Colour colour) override { brushColour_ = colour; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void RightAlignedText(int right, int middle, const std::string& text) override;

private:
    void Add(DrawnShape::Kind kind, int x1, int y1, int x2, int y2, std::string text = {});

    PenStyle penStyle_ = PenStyle::Solid;
    Colour penColour_;
    Colour brushColour_;
    int x_ = 0;
    int y_ = 0;
};

// The parts of an area width by height that must be painted again for what
// before drew to show what after draws: they cover the box of every shape
// drawn in one and not the other, with room for pen ends and outlines, cut to
// the area; a slanting line is boxed in pieces along it, and boxes are joined
// where that adds little to paint. A changed text, whose extent the
// recording cannot know, takes the area.
std::vector<Rect> ChangedAreas(const std::vector<DrawnShape>& before, const std::vector<DrawnShape>& after,
                                   int width, int height);

// Puts a recording in the order ChangedAreasOfSorted takes, so that one kept
// to compare with the next is sorted once.
void SortShapes(std::vector<DrawnShape>& shapes);
// ChangedAreas of two recordings each put in order by SortShapes.
std::vector<Rect> ChangedAreasOfSorted(const std::vector<DrawnShape>& before, const std::vector<DrawnShape>& after,
                                       int width, int height);

} // namespace drawing
