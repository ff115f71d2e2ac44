#include "drawing/shape_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace drawing {

namespace {

// A one-pixel pen reaches a pixel beyond its coordinates on either side at
// most; a box drawn one larger covers what rounding of ends and outlines adds.
constexpr std::int64_t kReach = 2;

Rect Cut(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, int width, int height)
{
    const auto within = [](std::int64_t value, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::max(limit, 0)));
    };
    return {within(left, width), within(top, height), within(right, width), within(bottom, height)};
}

Rect BoxOf(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width, int height)
{
    return Cut(std::min(x1, x2) - kReach, std::min(y1, y2) - kReach, std::max(x1, x2) + kReach + 1,
               std::max(y1, y2) + kReach + 1, width, height);
}

// A slanting line's box is mostly empty: it is boxed in pieces this long
// along both axes, so that a long slant is repainted as a staircase.
constexpr std::int64_t kPieceLength = 64;
constexpr std::int64_t kMostPieces = 64;

// The boxes that together cover every pixel the shape may touch.
void AddBoxesOf(const DrawnShape& shape, int width, int height, std::vector<Rect>& boxes)
{
    if (shape.kind == DrawnShape::Kind::Text) {
        boxes.push_back({0, 0, std::max(width, 0), std::max(height, 0)});
        return;
    }
    const std::int64_t dx = std::int64_t{shape.x2} - shape.x1;
    const std::int64_t dy = std::int64_t{shape.y2} - shape.y1;
    const std::int64_t pieces = shape.kind == DrawnShape::Kind::Line
                                    ? std::clamp<std::int64_t>(std::min(std::abs(dx), std::abs(dy)) / kPieceLength, 1,
                                                               kMostPieces)
                                    : 1;
    for (std::int64_t i = 0; i < pieces; ++i) {
        const Rect box = BoxOf(shape.x1 + dx * i / pieces, shape.y1 + dy * i / pieces,
                                   shape.x1 + dx * (i + 1) / pieces, shape.y1 + dy * (i + 1) / pieces, width, height);
        if (!box.Empty())
            boxes.push_back(box);
    }
}

std::int64_t PixelsOf(const Rect& box)
{
    return std::int64_t{box.right - box.left} * (box.bottom - box.top);
}

Rect Joined(const Rect& a, const Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Boxes are joined into one area while that paints at most this many pixels
// more than the boxes themselves: every area costs the window system a
// request and a pass over the others, and on a 3840x2160 screen under Xvfb
// areas joined up to about 256 by 256 pixels of waste redrew fastest.
constexpr std::int64_t kWasteWorthAnArea = 256 * 256;

// Drawings are compared as collections of shapes, in whatever order drawn.
std::vector<DrawnShape> Sorted(std::vector<DrawnShape> shapes)
{
    SortShapes(shapes);
    return shapes;
}

} // namespace

// Inks that no grey level equals, so that a shape that turns from an ink to
// a grey level is seen to change.
ShapeRecorder::ShapeRecorder() : Canvas(Inks{{0, 0, 1}, {128, 128, 129}})
{
}

void ShapeRecorder::MoveTo(int x, int y)
{
    x_ = x;
    y_ = y;
}

void ShapeRecorder::LineTo(int x, int y)
{
    Add(DrawnShape::Kind::Line, x_, y_, x, y);
    MoveTo(x, y);
}

void ShapeRecorder::Ellipse(int x1, int y1, int x2, int y2)
{
    Add(DrawnShape::Kind::Ellipse, x1, y1, x2, y2);
}

void ShapeRecorder::FillRect(int x1, int y1, int x2, int y2)
{
    Add(DrawnShape::Kind::Rect, x1, y1, x2, y2);
}

void ShapeRecorder::RightAlignedText(int right, int middle, const std::string& text)
{
    Add(DrawnShape::Kind::Text, right, middle, right, middle, text);
}

void ShapeRecorder::Add(DrawnShape::Kind kind, int x1, int y1, int x2, int y2, std::string text)
{
    DrawnShape shape{kind, penStyle_, penColour_, brushColour_, x1, y1, x2, y2, std::move(text)};
    // What a shape is not drawn with must not tell two of them apart.
    if (kind == DrawnShape::Kind::Line || kind == DrawnShape::Kind::Text)
        shape.brushColour = {};
    if (kind == DrawnShape::Kind::Rect) {
        shape.penStyle = PenStyle::Solid;
        shape.penColour = {};
    }
    if (kind == DrawnShape::Kind::Text)
        shape.penStyle = PenStyle::Solid;
    shapes.push_back(std::move(shape));
}

void SortShapes(std::vector<DrawnShape>& shapes)
{
    std::sort(shapes.begin(), shapes.end());
}

std::vector<Rect> ChangedAreas(const std::vector<DrawnShape>& before, const std::vector<DrawnShape>& after,
                                   int width, int height)
{
    return ChangedAreasOfSorted(Sorted(before), Sorted(after), width, height);
}

std::vector<Rect> ChangedAreasOfSorted(const std::vector<DrawnShape>& before, const std::vector<DrawnShape>& after,
                                       int width, int height)
{
    std::vector<DrawnShape> changed;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::back_inserter(changed));
    std::vector<Rect> boxes;
    for (const DrawnShape& shape : changed)
        AddBoxesOf(shape, width, height, boxes);
    std::sort(boxes.begin(), boxes.end(), [](const Rect& a, const Rect& b) { return a.left < b.left; });

    // Each box joins the area it wastes least in, if that waste stays small:
    // a changed curve becomes a few areas along it, not one over its whole
    // swing nor one for each of its seventy lines.
    struct Area {
        Rect box;
        std::int64_t covered; // the pixels of its boxes, counted once per box
    };
    std::vector<Area> areas;
    for (const Rect& box : boxes) {
        Area* best = nullptr;
        std::int64_t bestWaste = 0;
        for (Area& area : areas) {
            const std::int64_t waste = PixelsOf(Joined(area.box, box)) - area.covered - PixelsOf(box);
            if (waste <= kWasteWorthAnArea && (!best || waste < bestWaste)) {
                best = &area;
                bestWaste = waste;
            }
        }
        if (best)
            *best = {Joined(best->box, box), best->covered + PixelsOf(box)};
        else
            areas.push_back({box, PixelsOf(box)});
    }
    std::vector<Rect> result;
    result.reserve(areas.size());
    for (const Area& area : areas)
        result.push_back(area.box);
    return result;
}

} // namespace drawing
