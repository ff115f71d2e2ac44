#include "lessons/image_block/magnifier_view.h"

#include <QImage>
#include <QPainter>

#include <utility>

namespace lessons::image_block {

namespace {

constexpr int kBlock = 8;

} // namespace

MagnifierView::MagnifierView(QWidget* parent, int side) : QWidget(parent)
{
    setFixedSize(side, side);
}

void MagnifierView::Show(std::vector<int> greys, int side, int zoom, QPoint firstBlockLine, QPoint block)
{
    // The original stays as it is while the quality moves: nothing to paint.
    if (greys == greys_ && side == side_ && zoom == zoom_ && firstBlockLine == firstLine_ && block == block_)
        return;
    greys_ = std::move(greys);
    side_ = side;
    zoom_ = zoom;
    firstLine_ = firstBlockLine;
    block_ = block;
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
    if (greys_.size() != static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_))
        return;
    // The square at its own size, then drawn zoom times as large without
    // smoothing: each pixel a square of its own grey.
    QImage square(side_, side_, QImage::Format_RGB32);
    const QRgb window = palette().color(QPalette::Window).rgb();
    for (int y = 0; y < side_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(square.scanLine(y));
        for (int x = 0; x < side_; ++x) {
            const int grey = greys_[static_cast<std::size_t>(y * side_ + x)];
            line[x] = grey >= 0 ? qRgb(grey, grey, grey) : window;
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, side_ * zoom_, side_ * zoom_), square);
    if (!showsGrid_)
        return;
    // As the picture's own grid: light lines, then the chosen block in red
    // with a black edge beside it, which shows on any grey.
    painter.setPen(QColor(255, 255, 255, 90));
    const int extent = side_ * zoom_;
    for (int x = firstLine_.x(); x < side_; x += kBlock)
        painter.drawLine(x * zoom_, 0, x * zoom_, extent - 1);
    for (int y = firstLine_.y(); y < side_; y += kBlock)
        painter.drawLine(0, y * zoom_, extent - 1, y * zoom_);
    const QRect chosen(block_ * zoom_, QSize(kBlock, kBlock) * zoom_);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(chosen.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(QColor(230, 0, 0), 1));
    painter.drawRect(chosen.adjusted(0, 0, -1, -1));
}

} // namespace lessons::image_block
