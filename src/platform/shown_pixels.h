// What a paint box's pixels in its window show, as far as the box knows: the
// shapes of a paint that reached every pixel, but for the areas it has asked
// to have painted since. Where that is known a paint can rub out the shapes
// that went and draw the rest over what stands, instead of filling the area
// with the window colour first: on a large screen the fill costs more than
// all the drawing.
#pragma once

#include "plot/shape_record.h"

#include <QRect>
#include <QRegion>

#include <optional>
#include <vector>

namespace platform {

class ShownPixels {
public:
    // The pixels may have been moved, cut off, or drawn in other colours.
    void Forget();
    bool Known() const { return shapes_.has_value(); }
    // An area that will be painted with the shapes drawn now.
    void Asked(const QRect& area);
    // Whether a paint of region in a box of extent whole may draw over what
    // the pixels show: region lies in the areas asked for, and is not the
    // whole box, which is filled whatever it showed.
    bool MayDrawOver(const QRegion& region, const QRect& whole) const;
    // The shapes the pixels show where nothing was asked for; only while Known.
    const std::vector<DrawnShape>& Shapes() const { return *shapes_; }
    // A paint of region drew drawn, or what it drew is not known. The pixels
    // are known again once a paint has reached all that was asked for, or the
    // whole box, and the box showed whole.
    void Painted(const QRegion& region, const QRect& whole, bool shownWhole, const std::vector<DrawnShape>* drawn);

private:
    std::optional<std::vector<DrawnShape>> shapes_;
    QRegion asked_;
};

} // namespace platform
