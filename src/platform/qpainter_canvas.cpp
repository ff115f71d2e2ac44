#include "platform/qpainter_canvas.h"

#include "desktop/contrast.h"

#include <QFontMetrics>
#include <QLineF>

#include <algorithm>

using drawing::BoxMeetsArea;
using drawing::BrushStyle;
using drawing::Canvas;
using drawing::ClipPoint;
using drawing::ClipToArea;
using drawing::Colour;
using drawing::Inks;
using drawing::PenStyle;

namespace platform {

namespace {

// How far beyond the visible area drawing is still passed on untouched. It
// leaves room for pen ends and dot outlines, and keeps coordinates small
// enough for the painter's fixed-point rasteriser.
constexpr int kSlack = 64;

ClipPoint ToClipPoint(QPoint point)
{
    return {static_cast<double>(point.x()), static_cast<double>(point.y())};
}

} // namespace

Colour ToColour(const QColor& colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

QColor ToQColor(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// The ink is the text colour on the window colour, as every label of the
// window is drawn: black in the default light palette, light in a dark one.
// A palette whose own pair reads poorly gets black or white instead.
Inks PlotInks(const QPalette& palette)
{
    const Colour window = ToColour(palette.color(QPalette::Window));
    const Colour ink = desktop::ReadableInk(ToColour(palette.color(QPalette::WindowText)), window);
    return {ink, desktop::Halfway(ink, window)};
}

QPainterCanvas::QPainterCanvas(QPainter& painter, QRect bounds, const QPalette& palette)
    : Canvas(PlotInks(palette)), painter_(painter),
      bounds_{bounds.left() - kSlack, bounds.top() - kSlack, bounds.right() + 1 + kSlack,
              bounds.bottom() + 1 + kSlack},
      pen_(painter.pen()), brush_(painter.brush())
{
    pen_.setWidth(1);
}

void QPainterCanvas::SetPenStyle(PenStyle style)
{
    pen_.setStyle(style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
}

void QPainterCanvas::SetPenColor(Colour colour)
{
    pen_.setColor(ToQColor(colour));
}

void QPainterCanvas::SetBrushStyle(BrushStyle)
{
    brush_.setStyle(Qt::SolidPattern);
}

void QPainterCanvas::SetBrushColor(Colour colour)
{
    brush_.setColor(ToQColor(colour));
}

void QPainterCanvas::MoveTo(int x, int y)
{
    current_ = QPoint(x, y);
}

void QPainterCanvas::LineTo(int x, int y)
{
    const QPoint from = current_;
    current_ = QPoint(x, y);
    const auto visible = ClipToArea(from.x(), from.y(), x, y, bounds_);
    if (!visible)
        return;
    painter_.setPen(pen_);
    // Uncut, a line is drawn as the integer line it is.
    if (visible->from == ToClipPoint(from) && visible->to == ToClipPoint(current_))
        painter_.drawLine(from, current_);
    else
        painter_.drawLine(QLineF(visible->from.x, visible->from.y, visible->to.x, visible->to.y));
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!BoxMeetsArea(x1, y1, x2, y2, bounds_))
        return;
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    // The box's right and bottom edges lie just outside the ellipse.
    painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void QPainterCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    // Each edge is kept within reach of the area, so a far-off box is filled
    // as far as it shows without huge coordinates.
    const int left = std::clamp(std::min(x1, x2), bounds_.left, bounds_.right);
    const int right = std::clamp(std::max(x1, x2), bounds_.left, bounds_.right);
    const int top = std::clamp(std::min(y1, y2), bounds_.top, bounds_.bottom);
    const int bottom = std::clamp(std::max(y1, y2), bounds_.top, bounds_.bottom);
    if (left < right && top < bottom)
        painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_);
}

void QPainterCanvas::RightAlignedText(int right, int middle, const std::string& text)
{
    if (middle < bounds_.top || middle >= bounds_.bottom)
        return;
    const QString line = QString::fromStdString(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    const int baseline = middle + (metrics.ascent() - metrics.descent()) / 2;
    painter_.setPen(QPen(pen_.color()));
    painter_.drawText(QPoint(right - metrics.horizontalAdvance(line), baseline), line);
}

} // namespace platform
