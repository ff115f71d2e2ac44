#include "platform/qpainter_canvas.h"

#include "desktop/contrast.h"
#include "plot/line_pixels.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far beyond the visible area drawing is still passed on untouched. It
// leaves room for pen ends and dot outlines, and keeps coordinates small
// enough for the painter's fixed-point rasteriser.
constexpr int kSlack = 64;
// Dots up to this size are drawn as copies of the painter's pixels.
constexpr int kLargestCopiedEllipse = 64;

ClipArea ToClipArea(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

Rgb ToRgb(const QColor& colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

ClipPoint ToClipPoint(QPoint point)
{
    return {static_cast<double>(point.x()), static_cast<double>(point.y())};
}

// A painter that only moves its drawing by whole pixels draws each of its
// coordinates in one pixel: a widget's painter in the window's pixels at
// scale 1 does.
bool MovesByWholePixels(const QTransform& transform)
{
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::trunc(transform.dx()) &&
           transform.dy() == std::trunc(transform.dy());
}

} // namespace

std::optional<QPainterCanvas::ImagePixels> QPainterCanvas::DirectPixels(QPainter& painter, bool pixelExact)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!pixelExact || !engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image || painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
        !image->isDetached())
        return std::nullopt;
    const QRegion shown = engine->systemClip().isEmpty() ? QRegion(image->rect()) : engine->systemClip() & image->rect();
    const QTransform transform = painter.deviceTransform();
    return ImagePixels{image->bits(), image->bytesPerLine(),
                       QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy())),
                       std::vector<QRect>(shown.begin(), shown.end())};
}

// The text colour on the window colour, as every label of the window is
// drawn: black in the default light palette, light in a dark one. A palette
// whose own pair reads poorly gets black or white instead.
QColor PlotInk(const QPalette& palette)
{
    const Rgb ink = ReadableInk(ToRgb(palette.color(QPalette::WindowText)), ToRgb(palette.color(QPalette::Window)));
    return QColor(ink.red, ink.green, ink.blue);
}

QColor PlotGreyInk(const QPalette& palette)
{
    const Rgb grey = Halfway(ToRgb(PlotInk(palette)), ToRgb(palette.color(QPalette::Window)));
    return QColor(grey.red, grey.green, grey.blue);
}

QPainterCanvas::QPainterCanvas(QPainter& painter, QRect bounds, const QPalette& palette, Inks inks)
    : painter_(painter), ink_(PlotInk(palette)), greyInk_(PlotGreyInk(palette)),
      background_(inks == Inks::Background ? std::optional(palette.color(QPalette::Window)) : std::nullopt),
      bounds_(ToClipArea(bounds.adjusted(-kSlack, -kSlack, kSlack, kSlack))), pen_(painter.pen()),
      brush_(painter.brush()), pixelExact_(MovesByWholePixels(painter.deviceTransform())),
      image_(DirectPixels(painter, pixelExact_))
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

void QPainterCanvas::SetBrushGreyLevel(int level)
{
    const int grey = std::clamp(level, 0, 255);
    brush_.setColor(background_ ? *background_ : QColor(grey, grey, grey));
}

QColor QPainterCanvas::InkOf(Color color) const
{
    if (background_)
        return *background_;
    switch (color) {
    case Color::Black:
        break;
    case Color::Grey:
        return greyInk_;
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
    if (visible->from == ToClipPoint(from) && visible->to == ToClipPoint(current_)) {
        // Uncut, so rasterised as the integer line it is.
        if (pixelExact_) {
            DrawLinePixels(from, current_);
            return;
        }
        painter_.setPen(pen_);
        painter_.drawLine(from, current_);
        return;
    }
    painter_.setPen(pen_);
    painter_.drawLine(QLineF(visible->from.x, visible->from.y, visible->to.x, visible->to.y));
}

void QPainterCanvas::DrawLinePixels(QPoint from, QPoint to)
{
    const QColor colour = pen_.color();
    const bool dotted = pen_.style() == Qt::DotLine;
    if (!image_ || colour.alpha() != 255) {
        ForEachLineRun(from.x(), from.y(), to.x(), to.y(), dotted, [&](const PixelRun& run) {
            painter_.fillRect(QRect(run.left, run.y, run.right - run.left + 1, 1), colour);
        });
        return;
    }
    const quint32 pixel = colour.rgba();
    const ImagePixels& image = *image_;
    // Each part of the area is walked for the stretch of the line in it.
    const QRect box = QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                            QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    for (const QRect& area : image.clip) {
        const QRect part = area.translated(-image.offset);
        if (!part.intersects(box))
            continue;
        const PixelBounds bounds{part.left(), part.top(), part.right(), part.bottom()};
        ForEachLineRunWithin(from.x(), from.y(), to.x(), to.y(), dotted, bounds, [&](const PixelRun& run) {
            Write(run.y + image.offset.y(), run.left + image.offset.x(), run.right + image.offset.x(), pixel);
        });
    }
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!BoxMeetsArea(x1, y1, x2, y2, bounds_))
        return;
    // The box's right and bottom edges lie just outside the ellipse.
    const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (image_ && box.width() > 0 && box.height() > 0 && box.width() <= kLargestCopiedEllipse &&
        box.height() <= kLargestCopiedEllipse && pen_.color().alpha() == 255 && brush_.color().alpha() == 255) {
        const EllipsePixels& pixels = EllipseOf(box.size());
        WriteRuns(pixels.brush, box.topLeft(), brush_.color());
        WriteRuns(pixels.pen, box.topLeft(), pen_.color());
        return;
    }
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    painter_.drawEllipse(box);
}

const QPainterCanvas::EllipsePixels& QPainterCanvas::EllipseOf(QSize size)
{
    const auto key = std::tuple(size.width(), size.height(), pen_.style());
    if (const auto known = ellipses_.find(key); known != ellipses_.end())
        return known->second;
    // Drawn once by the painter, away from the edges, in two inks that tell
    // the pen's pixels from the brush's.
    constexpr int kMargin = 4;
    const QRgb penInk = qRgb(255, 0, 0);
    const QRgb brushInk = qRgb(0, 0, 255);
    QImage drawn(size + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        QPen pen = pen_;
        pen.setColor(penInk);
        QBrush brush = brush_;
        brush.setColor(brushInk);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawEllipse(QRect(QPoint(kMargin, kMargin), size));
    }
    EllipsePixels pixels;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            if (pixel != penInk && pixel != brushInk)
                continue;
            auto& runs = pixel == penInk ? pixels.pen : pixels.brush;
            if (!runs.empty() && runs.back().y == y - kMargin && runs.back().right == x - kMargin - 1)
                ++runs.back().right;
            else
                runs.push_back({y - kMargin, x - kMargin, x - kMargin});
        }
    }
    return ellipses_.emplace(key, std::move(pixels)).first->second;
}

void QPainterCanvas::WriteRuns(const std::vector<PixelRun>& runs, QPoint at, const QColor& colour)
{
    const quint32 pixel = colour.rgba();
    const ImagePixels& image = *image_;
    const QPoint offset = at + image.offset;
    for (const PixelRun& run : runs) {
        const int y = run.y + offset.y();
        for (const QRect& area : image.clip) {
            if (y < area.top() || y > area.bottom())
                continue;
            const int left = std::max(run.left + offset.x(), area.left());
            const int right = std::min(run.right + offset.x(), area.right());
            if (left <= right)
                Write(y, left, right, pixel);
        }
    }
}

void QPainterCanvas::Write(int y, int left, int right, quint32 pixel)
{
    auto* row = reinterpret_cast<quint32*>(image_->bits + y * image_->bytesPerLine);
    std::fill(row + left, row + right + 1, pixel);
}

void QPainterCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    // Each edge is kept within reach of the area, so a far-off box is filled
    // as far as it shows without huge coordinates. The area's far edges are
    // inclusive, the box's exclusive.
    const int left = std::clamp(std::min(x1, x2), bounds_.left, bounds_.right + 1);
    const int right = std::clamp(std::max(x1, x2), bounds_.left, bounds_.right + 1);
    const int top = std::clamp(std::min(y1, y2), bounds_.top, bounds_.bottom + 1);
    const int bottom = std::clamp(std::max(y1, y2), bounds_.top, bounds_.bottom + 1);
    if (left < right && top < bottom)
        painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_);
}

void QPainterCanvas::RightAlignedText(int right, int middle, const std::string& text)
{
    if (middle < bounds_.top || middle > bounds_.bottom)
        return;
    const QString line = QString::fromStdString(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    const int baseline = middle + (metrics.ascent() - metrics.descent()) / 2;
    painter_.setPen(QPen(pen_.color()));
    painter_.drawText(QPoint(right - metrics.horizontalAdvance(line), baseline), line);
}

} // namespace platform
