#include "qpainter_canvas.h"

#include <QLineF>

namespace platform {

namespace {

// How far beyond the visible area drawing is still passed on untouched. It
// leaves room for pen ends and dot outlines, and keeps coordinates small
// enough for the painter's fixed-point rasteriser.
constexpr int kSlack = 64;

ClipArea ToClipArea(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

ClipPoint ToClipPoint(QPoint point)
{
    return {static_cast<double>(point.x()), static_cast<double>(point.y())};
}

} // namespace

QColor PlotInk(const QPalette&)
{
    return Qt::black;
}

QPainterCanvas::QPainterCanvas(QPainter& painter, QRect bounds, QColor ink)
    : painter_(painter), ink_(ink), bounds_(ToClipArea(bounds.adjusted(-kSlack, -kSlack, kSlack, kSlack))), pen_(painter.pen()),
      brush_(painter.brush())
{
    pen_.setWidth(1);
}

void QPainterCanvas::SetPenStyle(PenStyle style)
{
    pen_.setStyle(style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
}

void QPainterCanvas::SetPenColor(Color color)
{
    pen_.setColor(InkOf(color));
}

void QPainterCanvas::SetBrushStyle(BrushStyle)
{
    brush_.setStyle(Qt::SolidPattern);
}

void QPainterCanvas::SetBrushColor(Color color)
{
    brush_.setColor(InkOf(color));
}

QColor QPainterCanvas::InkOf(Color color) const
{
    switch (color) {
    case Color::Black:
        break;
    }
    return ink_;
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
    if (visible->from == ToClipPoint(from) && visible->to == ToClipPoint(current_))
        painter_.drawLine(from, current_); // uncut, so rasterised as the integer line it is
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

} // namespace platform
