/*
 * Keeps the last drawing and its size to compare the next with.
 */
#include "drawing/shown_drawing.h"

#include <utility>

namespace drawing {

ShownDrawing::Repaint ShownDrawing::Show(std::vector<DrawnShape> drawn, int width, int height)
{
    Repaint repaint;
    // Both the comparison below and the next Show need this order.
    SortShapes(drawn);
    if (shown_ && shown_->width == width && shown_->height == height)
        repaint.areas = ChangedAreasOfSorted(shown_->shapes, drawn, width, height);
    else
        repaint.whole = true;
    shown_ = Shown{std::move(drawn), width, height};
    return repaint;
}

} // namespace drawing
