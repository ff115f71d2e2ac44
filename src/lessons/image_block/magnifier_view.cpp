#include "lessons/image_block/magnifier_view.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace lessons::image_block {

namespace {

constexpr int kBlock = 8;
// Pixels of a line that Qt's raster still blends on the painting thread.
constexpr int kLinePiece = 64;

// A line of length pixels from start along step (across or down), in pieces
// short enough that Qt's raster blends each on this thread: handed to its
// thread pool, a line makes the window wait for those threads, which a busy
// machine keeps for milliseconds. The pieces meet without overlapping, so
// the pixels are those of one line.
void DrawInPieces(QPainter& painter, QPoint start, QPoint step, int length)
{
    for (int from = 0; from < length; from += kLinePiece) {
        const int to = std::min(length, from + kLinePiece) - 1;
        painter.drawLine(start + step * from, start + step * to);
    }
}

} // namespace

MagnifierView::MagnifierView(QWidget* parent, int side) : QWidget(parent)
{
    SetSide(side);
}

void MagnifierView::Show(std::vector<int> greys, int side, int zoom, QPoint firstBlockLine, QPoint block)
{
    for (int& grey : greys)
        if (grey >= 0)
            grey = (grey << 16) | (grey << 8) | grey;
    Show({std::move(greys), side, zoom, firstBlockLine, {kBlock, kBlock}, {block, QSize(kBlock, kBlock)}});
}

void MagnifierView::Show(MagnifiedSquare square)
{
    // The original stays as it is while the quality moves: nothing to paint.
    if (square == square_)
        return;
    square_ = std::move(square);
    update();
}

void MagnifierView::SetShowsGrid(bool shows)
{
    showsGrid_ = shows;
    update();
}

void MagnifierView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const int side = square_.Side;
    const int zoom = square_.Zoom;
    if (side <= 0 || square_.Colours.size() != static_cast<std::size_t>(side) * static_cast<std::size_t>(side))
        return;
    // The square at its own size, then drawn zoom times as large without
    // smoothing: each pixel a square of its own colour.
    QImage square(side, side, QImage::Format_RGB32);
    const QRgb window = palette().color(QPalette::Window).rgb();
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(square.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int colour = square_.Colours[static_cast<std::size_t>(y * side + x)];
            line[x] = colour >= 0 ? 0xff000000U | static_cast<QRgb>(colour) : window;
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, side * zoom, side * zoom), square);
    if (!showsGrid_)
        return;
    // As the picture's own grid: light lines, then the chosen block in red
    // with a black edge beside it, which shows on any colour.
    painter.setPen(QColor(255, 255, 255, 90));
    const int extent = side * zoom;
    for (int x = square_.FirstBlockLine.x(); x < side; x += square_.BlockSide.width())
        DrawInPieces(painter, {x * zoom, 0}, {0, 1}, extent);
    for (int y = square_.FirstBlockLine.y(); y < side; y += square_.BlockSide.height())
        DrawInPieces(painter, {0, y * zoom}, {1, 0}, extent);
    const QRect chosen(square_.Chosen.topLeft() * zoom, square_.Chosen.size() * zoom);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(chosen.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(QColor(230, 0, 0), 1));
    painter.drawRect(chosen.adjusted(0, 0, -1, -1));
}

} // namespace lessons::image_block
