// What a paint box was last asked to show, so that a new drawing of it is
// repainted only where it differs.
#pragma once

#include "drawing/shape_record.h"

#include <optional>
#include <vector>

namespace drawing {

class ShownDrawing {
public:
    struct Repaint {
        bool whole = false;
        std::vector<Rect> areas; // where not whole; none when nothing changed
    };

    // What must be painted again for the box, width by height, to show
    // drawn instead of what it was last asked to show: all of it when that
    // is not known or was of another size, else the changed areas. drawn is
    // what the box shows from then on.
    Repaint Show(std::vector<DrawnShape> drawn, int width, int height);
    // What the box shows is no longer known: the next Show repaints it whole.
    void Forget() { shown_.reset(); }

private:
    struct Shown {
        std::vector<DrawnShape> shapes; // put in order by SortShapes
        int width;
        int height;
    };
    std::optional<Shown> shown_;
};

} // namespace drawing
