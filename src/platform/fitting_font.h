// A font in which a given text fits a given width.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// font itself where text fits width pixels in it; otherwise the condensed
// face of its family, where the machine has one and text fits that; otherwise
// the smaller of the two, one pixel at a time, down to the first size at which
// text fits (or the smallest size still legible).
QFont FittingFont(const QFont& font, const QString& text, int width);

} // namespace platform
