/*
 * Records drawing calls as a list of shapes and compares two such lists to find the boxes to
 * repaint. Each shape takes the pen and brush in force when it is drawn, so the setters have to be
 * called first, and a line starts where the last MoveTo or LineTo left off. ChangedAreas keeps the
 * shapes found in only one list, or more often in one than in the other. Their boxes are cut to
 * the area and joined where they meet.
 */
#include "plot/shape_record.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// A one-pixel pen reaches a pixel beyond its coordinates on either side at
// most; a box drawn one larger covers what rounding of ends and outlines adds.
constexpr std::int64_t kReach = 2;

// Each edge is cut on its own, so a box wholly outside collapses: with width 100, a left of 110
// and a right of 120 both become 100, and ChangedAreas skips it as empty. A negative width or
// height counts as 0, because clamp needs its upper bound no lower than its lower one.
ShapeBox Cut(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, int width, int height)
{
    const auto within = [](std::int64_t value, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::max(limit, 0)));
    };
    return {within(left, width), within(top, height), within(right, width), within(bottom, height)};
}

ShapeBox BoxOf(const DrawnShape& shape, int width, int height)
{
    if (shape.kind == DrawnShape::Kind::Text)
        return {0, 0, std::max(width, 0), std::max(height, 0)};
    // In 64 bits, so that adding the reach below cannot overflow for coordinates near the ends of
    // int.
    const std::int64_t left = std::min(shape.x1, shape.x2);
    const std::int64_t right = std::max(shape.x1, shape.x2);
    const std::int64_t top = std::min(shape.y1, shape.y2);
    const std::int64_t bottom = std::max(shape.y1, shape.y2);
    // The extra 1 makes right and bottom exclusive: a line from x = 10 to 20 is boxed from 8 up to
    // but not including 23.
    return Cut(left - kReach, top - kReach, right + kReach + 1, bottom + kReach + 1, width, height);
}

bool Meet(const ShapeBox& a, const ShapeBox& b)
{
    // With exclusive right and bottom edges, <= also lets boxes meet that only touch, such as 0 to
    // 5 and 5 to 9.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

ShapeBox Joined(const ShapeBox& a, const ShapeBox& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace

void ShapeRecorder::SetBrushColor(Color color)
{
    brushColor_ = color;
    // Drops a grey level set earlier, so that the colour counts again.
    brushLevel_ = -1;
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
    DrawnShape shape{kind, penStyle_, penColor_, brushColor_, brushLevel_, x1, y1, x2, y2, std::move(text)};
    // What a shape is not drawn with must not tell two of them apart.
    if (kind == DrawnShape::Kind::Line || kind == DrawnShape::Kind::Text) {
        shape.brushColor = Color::Black;
        shape.brushLevel = -1;
    }
    if (kind == DrawnShape::Kind::Rect) {
        shape.penStyle = PenStyle::Solid;
        shape.penColor = Color::Black;
    }
    if (kind == DrawnShape::Kind::Text)
        shape.penStyle = PenStyle::Solid;
    shapes.push_back(std::move(shape));
}

std::vector<ShapeBox> ChangedAreas(const std::vector<DrawnShape>& before, const std::vector<DrawnShape>& after,
                                   int width, int height)
{
    std::vector<DrawnShape> sortedBefore = before;
    std::vector<DrawnShape> sortedAfter = after;
    // The set difference below needs both lists in the order of DrawnShape's comparison.
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    std::vector<DrawnShape> changed;
    std::set_symmetric_difference(sortedBefore.begin(), sortedBefore.end(), sortedAfter.begin(), sortedAfter.end(),
                                  std::back_inserter(changed));
    std::vector<ShapeBox> boxes;
    for (const DrawnShape& shape : changed) {
        ShapeBox box = BoxOf(shape, width, height);
        if (box.left >= box.right || box.top >= box.bottom)
            continue;
        // Boxes that meet become one: a changed curve is one area, not seventy.
        for (auto other = boxes.begin(); other != boxes.end();) {
            if (Meet(box, *other)) {
                box = Joined(box, *other);
                boxes.erase(other);
                // The grown box may now meet one it passed before, so the search starts again. It
                // ends because each restart has removed a box.
                other = boxes.begin();
            } else {
                ++other;
            }
        }
        // Whatever met this box has been taken into it, so no two boxes in the list meet.
        boxes.push_back(box);
    }
    return boxes;
}
