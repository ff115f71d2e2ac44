/*
 * Keeps the shapes of the last complete paint together with the region asked for since: Asked
 * widens the region, Painted replaces or drops both, and MayDrawOver compares a paint with them.
 */
#include "platform/shown_pixels.h"

namespace platform {

namespace {

bool Within(const QRegion& inner, const QRegion& outer)
{
    return inner.subtracted(outer).isEmpty();
}

} // namespace

void ShownPixels::Forget()
{
    shapes_.reset();
    asked_ = QRegion();
}

void ShownPixels::Asked(const QRect& area)
{
    if (shapes_)
        asked_ += area;
}

bool ShownPixels::MayDrawOver(const QRegion& region, const QRect& whole) const
{
    return shapes_ && !region.isEmpty() && Within(region, asked_) && !Within(whole, region);
}

void ShownPixels::Painted(const QRegion& region, const QRect& whole, bool shownWhole,
                          const std::vector<DrawnShape>* drawn)
{
    // With no shapes known, asked_ is empty and would lie within any region, so only the whole box
    // counts then.
    const bool reachedAll = Within(whole, region) || (shapes_ && Within(asked_, region));
    if (drawn && shownWhole && reachedAll) {
        shapes_ = *drawn;
        asked_ = QRegion();
    } else {
        Forget();
    }
}

} // namespace platform
