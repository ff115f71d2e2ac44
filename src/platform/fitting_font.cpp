/*
 * Condenses or shrinks a font until the measured advance of a text is within a pixel width.
 */
#include "platform/fitting_font.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace platform {

namespace {

constexpr int kSmallestLegiblePixels = 8;

int Advance(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

bool Fits(const QFont& font, const QString& text, int width)
{
    return Advance(font, text) <= width;
}

} // namespace

QFont FittingFont(const QFont& font, const QString& text, int width)
{
    if (Fits(font, text, width))
        return font;
    QFont narrower = font;
    narrower.setStretch(QFont::Condensed);
    // Where the stretch gains no width, the font as given is the one to shrink.
    if (Advance(narrower, text) >= Advance(font, text))
        narrower = font;
    // The size is read from QFontInfo because QFont::pixelSize is -1 for a font set in points.
    while (!Fits(narrower, text, width) && QFontInfo(narrower).pixelSize() > kSmallestLegiblePixels)
        narrower.setPixelSize(QFontInfo(narrower).pixelSize() - 1);
    return narrower;
}

} // namespace platform
