#include "qpainter_canvas.h"

#include <QLineF>

#include <optional>
#include <utility>

namespace {

// How far beyond the visible area drawing is still passed on untouched. It
// leaves room for pen ends and dot outlines, and keeps coordinates small
// enough for the painter's fixed-point rasteriser.
constexpr int kSlack = 64;

QColor ToQColor(Color color)
{
    switch (color) {
    case Color::Black:
        break;
    }
    return Qt::black;
}

bool Inside(QPoint p, const QRect& area)
{
    return p.x() >= area.left() && p.x() <= area.right() && p.y() >= area.top() && p.y() <= area.bottom();
}

// The part of the segment from a to b inside area (Liang-Barsky), if any.
std::optional<QLineF> ClipSegment(QPoint a, QPoint b, const QRect& area)
{
    const double x0 = a.x(), y0 = a.y();
    const double dx = static_cast<double>(b.x()) - x0, dy = static_cast<double>(b.y()) - y0;
    double enter = 0.0, leave = 1.0;
    const std::pair<double, double> edges[] = {
        {-dx, x0 - area.left()},
        {dx, area.right() - x0},
        {-dy, y0 - area.top()},
        {dy, area.bottom() - y0},
    };
    for (const auto& [p, q] : edges) {
        if (p == 0.0) {
            if (q < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    return QLineF(x0 + enter * dx, y0 + enter * dy, x0 + leave * dx, y0 + leave * dy);
}

} // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, QRect bounds)
    : painter_(painter), bounds_(bounds.adjusted(-kSlack, -kSlack, kSlack, kSlack)), pen_(painter.pen()),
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
    pen_.setColor(ToQColor(color));
}

void QPainterCanvas::SetBrushStyle(BrushStyle)
{
    brush_.setStyle(Qt::SolidPattern);
}

void QPainterCanvas::SetBrushColor(Color color)
{
    brush_.setColor(ToQColor(color));
}

void QPainterCanvas::MoveTo(int x, int y)
{
    current_ = QPoint(x, y);
}

void QPainterCanvas::LineTo(int x, int y)
{
    const QPoint from = current_;
    current_ = QPoint(x, y);
    painter_.setPen(pen_);
    if (Inside(from, bounds_) && Inside(current_, bounds_))
        painter_.drawLine(from, current_);
    else if (const auto visible = ClipSegment(from, current_, bounds_))
        painter_.drawLine(*visible);
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < bounds_.left() || x1 > bounds_.right() || y2 < bounds_.top() || y1 > bounds_.bottom())
        return;
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    // The box's right and bottom edges lie just outside the ellipse.
    painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}
