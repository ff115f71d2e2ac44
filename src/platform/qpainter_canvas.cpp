#include "platform/qpainter_canvas.h"

#include "desktop/contrast.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPaintEngine>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

using drawing::BoxMeetsArea;
using drawing::BrushStyle;
using drawing::Canvas;
using drawing::ClipPoint;
using drawing::ClipToArea;
using drawing::CutStraightLine;
using drawing::Colour;
using drawing::Inks;
using drawing::PenStyle;

namespace platform {

namespace {

// How far beyond the visible area drawing is still passed on untouched. It
// leaves room for pen ends and dot outlines, and keeps coordinates small
// enough for the painter's fixed-point rasteriser.
constexpr int kSlack = 64;
// How far a one-pixel pen lights beyond a shape's coordinates, with room to
// spare for the rounding of ends and outlines.
constexpr int kReach = 2;

drawing::Rect ToRect(QRect rect)
{
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

// The pixels after which the pen's dashes repeat: 1 for a solid pen, 0 when
// they do not repeat after a whole number of pixels.
int DashPeriod(const QPen& pen)
{
    if (pen.style() == Qt::SolidLine)
        return 1;
    qreal length = 0.0;
    for (const qreal dash : pen.dashPattern())
        length += dash * pen.widthF();
    const int period = static_cast<int>(length);
    return period == length ? period : 0;
}

// Where the painter's target lies in its own coordinates, when these are
// its pixels moved by whole pixels; nothing when they are scaled or turned,
// as on a screen of more than one pixel to a point.
std::optional<drawing::Rect> TargetPixels(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || !engine->paintDevice() || transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::round(transform.dx()) || transform.dy() != std::round(transform.dy()))
        return std::nullopt;
    const int dx = static_cast<int>(transform.dx());
    const int dy = static_cast<int>(transform.dy());
    const QPaintDevice& target = *engine->paintDevice();
    return drawing::Rect{-dx, -dy, target.width() - dx, target.height() - dy};
}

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
    : QPainterCanvas(painter, bounds, bounds, palette)
{
}

QPainterCanvas::QPainterCanvas(QPainter& painter, QRect bounds, QRect painted, const QPalette& palette)
    : Canvas(PlotInks(palette)), painter_(painter),
      bounds_{bounds.left() - kSlack, bounds.top() - kSlack, bounds.right() + 1 + kSlack,
              bounds.bottom() + 1 + kSlack},
      painted_(ToRect(painted)),
      reached_{painted_.left - kReach, painted_.top - kReach, painted_.right + kReach, painted_.bottom + kReach},
      target_(TargetPixels(painter)), pen_(painter.pen()), brush_(painter.brush())
{
    pen_.setWidth(1);
    dashPeriod_ = DashPeriod(pen_);
}

void QPainterCanvas::SetPenStyle(PenStyle style)
{
    pen_.setStyle(style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    dashPeriod_ = DashPeriod(pen_);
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
    // Most lines of a drawing lie beside a small area: they cost no more.
    if (!BoxMeetsArea(std::min(from.x(), x), std::min(from.y(), y), std::max(from.x(), x), std::max(from.y(), y),
                      reached_))
        return;
    const auto visible = ClipToArea(from.x(), from.y(), x, y, bounds_);
    if (!visible)
        return;
    // Uncut, a line is drawn as the integer line it is.
    if (visible->from == ToClipPoint(from) && visible->to == ToClipPoint(current_)) {
        const auto needed = CutStraightLine({from.x(), from.y(), x, y}, painted_, StartStep(from), kReach);
        if (!needed)
            return;
        painter_.setPen(pen_);
        painter_.drawLine(needed->x0, needed->y0, needed->x1, needed->y1);
        return;
    }
    const QLineF cut(visible->from.x, visible->from.y, visible->to.x, visible->to.y);
    const QRectF box = QRectF(cut.p1(), cut.p2()).normalized();
    if (!BoxMeetsArea(static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top())),
                      static_cast<int>(std::ceil(box.right())), static_cast<int>(std::ceil(box.bottom())),
                      reached_))
        return;
    painter_.setPen(pen_);
    painter_.drawLine(cut);
}

// The painter starts a line's dashes where the line enters its target, so a
// dashed line from outside keeps its start; one of scaled pixels keeps it
// too, its dashes being the target's pixels.
int QPainterCanvas::StartStep(QPoint start) const
{
    if (dashPeriod_ == 1)
        return 1;
    const bool inTarget = target_ && start.x() >= target_->left && start.x() < target_->right &&
                          start.y() >= target_->top && start.y() < target_->bottom;
    return inTarget ? dashPeriod_ : 0;
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!BoxMeetsArea(x1, y1, x2, y2, bounds_) || !BoxMeetsArea(x1, y1, x2, y2, reached_))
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
    const QFontMetrics metrics = painter_.fontMetrics();
    const int baseline = middle + (metrics.ascent() - metrics.descent()) / 2;
    // Glyphs may reach past their advance and the font's ascent and descent;
    // a line height beyond them is room enough. The rows and the right end
    // are looked at before the text is laid out for its width.
    const int spare = metrics.height();
    const int top = baseline - metrics.ascent() - spare;
    const int bottom = baseline + metrics.descent() + spare;
    if (!BoxMeetsArea(painted_.left, top, right + spare, bottom, painted_))
        return;
    const QString line = QString::fromStdString(text);
    const int left = right - metrics.horizontalAdvance(line);
    if (!BoxMeetsArea(left - spare, top, right + spare, bottom, painted_))
        return;
    painter_.setPen(QPen(pen_.color()));
    painter_.drawText(QPoint(left, baseline), line);
}

} // namespace platform
