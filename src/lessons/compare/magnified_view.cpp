/*
 * Draws the stretch of a picture around a chosen place, either as rebuilt or as its difference
 * from the original, and reports clicks and arrow keys as signals. Part picks the picture's pixels
 * that fit the view and Target says where they land in it; painting and clicks both go through
 * this pair, so a click finds the pixel drawn under it. Grey and colour pictures exclude each
 * other: setting one kind drops the other. The view never moves by itself; its place changes only
 * through SetPlace.
 */
#include "lessons/compare/magnified_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lessons::compare {

namespace {

constexpr int kBlock = 8;
constexpr int kDifferenceScale = 4;

// The start of a run of length shown out of total, centred on centre where
// both ends allow.
int PartStart(int centre, int shown, int total)
{
    // Without this, clamp could get an upper bound below its lower one.
    if (shown >= total)
        return 0;
    // With 24 shown of 640, centre 100 starts at 88, centre 5 at 0 instead of -7, and centre 638
    // at 616 instead of 626.
    return std::clamp(centre - shown / 2, 0, total - shown);
}

} // namespace

QRect ShownPart(QPoint centre, QSize view, int magnification, QSize picture)
{
    const int m = std::max(magnification, 1);
    // A view 192 wide at 8 times shows 24 pixels. At least one is asked for, however small the
    // view, and never more than the picture has.
    const int width = std::min(std::max(view.width() / m, 1), picture.width());
    const int height = std::min(std::max(view.height() / m, 1), picture.height());
    return {PartStart(centre.x(), width, picture.width()), PartStart(centre.y(), height, picture.height()), width,
            height};
}

int DifferenceGrey(int rebuilt, int original)
{
    // No difference gives 128 and 10 brighter gives 168. From 32 either way the result stays at 0
    // or 255, so larger errors look alike.
    return std::clamp(128 + kDifferenceScale * (rebuilt - original), 0, 255);
}

MagnifiedView::MagnifiedView(Shows shows, QWidget* parent) : QWidget(parent), shows_(shows)
{
    // Arrow keys reach the view only while it has the focus, which it takes by Tab or by a click.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(sizeHint());
}

void MagnifiedView::SetPictures(std::shared_ptr<const block::GreyImage> original,
                                std::shared_ptr<const block::GreyImage> rebuilt)
{
    original_ = std::move(original);
    rebuilt_ = std::move(rebuilt);
    colourOriginal_.reset();
    colourRebuilt_.reset();
    update();
}

void MagnifiedView::SetColourPictures(std::shared_ptr<const block::ColourImage> original,
                                      std::shared_ptr<const block::ColourImage> rebuilt)
{
    colourOriginal_ = std::move(original);
    colourRebuilt_ = std::move(rebuilt);
    original_.reset();
    rebuilt_.reset();
    update();
}

void MagnifiedView::SetPlace(QPoint centre, int magnification)
{
    centre_ = centre;
    magnification_ = magnification;
    update();
}

void MagnifiedView::SetChosenBlock(int col, int row)
{
    col_ = col;
    row_ = row;
    update();
}

QRect MagnifiedView::Part() const
{
    // The size comes from the original, so the part is known even before the rebuilt picture
    // arrives.
    if (colourOriginal_ && !colourOriginal_->Pixels.empty())
        return ShownPart(centre_, size(), magnification_, QSize(colourOriginal_->Width, colourOriginal_->Height));
    if (!original_ || original_->Pixels.empty())
        return {};
    return ShownPart(centre_, size(), magnification_, QSize(original_->Width, original_->Height));
}

QRect MagnifiedView::Target(const QRect& part) const
{
    // Division in ShownPart can leave a margin, halved here: a view 196 wide at 8 times draws 24
    // pixels over 192 and starts at 2.
    const QSize drawn = part.size() * magnification_;
    return {QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn};
}

QImage MagnifiedView::ShownPixels() const
{
    const QRect part = Part();
    if (part.isEmpty())
        return {};
    if (colourOriginal_)
        return colourRebuilt_ ? ColourPixels(part) : QImage();
    return rebuilt_ ? GreyPixels(part) : QImage();
}

QImage MagnifiedView::GreyPixels(const QRect& part) const
{
    QImage pixels(part.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < part.height(); ++y) {
        // QImage may pad its rows, so each row's start is asked for instead of counted on from the
        // last.
        uchar* line = pixels.scanLine(y);
        for (int x = 0; x < part.width(); ++x) {
            const int value = rebuilt_->At(part.x() + x, part.y() + y);
            line[x] = static_cast<uchar>(shows_ == Shows::Rebuilt
                                             ? value
                                             : DifferenceGrey(value, original_->At(part.x() + x, part.y() + y)));
        }
    }
    return pixels;
}

QImage MagnifiedView::ColourPixels(const QRect& part) const
{
    QImage pixels(part.size(), QImage::Format_RGB888);
    for (int y = 0; y < part.height(); ++y) {
        uchar* line = pixels.scanLine(y);
        // One index serves both pictures, three bytes to a pixel, so the rebuilt one must have the
        // original's size.
        const std::size_t first = colourRebuilt_->IndexOf(part.x(), part.y() + y);
        for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(part.width()); ++i) {
            const int value = colourRebuilt_->Pixels[first + i];
            line[i] = static_cast<uchar>(shows_ == Shows::Rebuilt ? value
                                                                  : DifferenceGrey(value, colourOriginal_->Pixels[first + i]));
        }
    }
    return pixels;
}

void MagnifiedView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect part = Part();
    const QImage pixels = ShownPixels();
    if (pixels.isNull())
        return;
    const QRect target = Target(part);
    painter.drawImage(target, pixels);
    // The chosen block, where it is in view.
    const QRect block(col_ * kBlock, row_ * kBlock, kBlock, kBlock);
    // The block may be cut by the part's edge: column 3 covers pixels 24 to 31, and in a part that
    // starts at 28 only the last four are outlined.
    const QRect seen = block.intersected(part);
    if (!seen.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        const QPoint offset = seen.topLeft() - part.topLeft();
        // drawRect with a thin pen reaches one pixel past the rectangle's width and height, so one
        // is taken off to keep the outline on the block.
        const QRect outline =
            QRect(target.topLeft() + offset * magnification_, seen.size() * magnification_).adjusted(0, 0, -1, -1);
        if (colourOriginal_) {
            // Red would vanish on red; white inside black shows on any colour.
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(outline);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(outline.adjusted(1, 1, -1, -1));
        } else {
            painter.setPen(QPen(Qt::red, 1));
            painter.drawRect(outline);
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void MagnifiedView::mousePressEvent(QMouseEvent* event)
{
    const QRect part = Part();
    const QRect target = Target(part);
    if (part.isEmpty() || !target.contains(event->position().toPoint()))
        return;
    // Undoes Target: at 8 times, a click 37 from the drawn left edge is 4 pixels into the part.
    const QPoint inside = event->position().toPoint() - target.topLeft();
    emit Clicked(part.topLeft() + QPoint(inside.x() / magnification_, inside.y() / magnification_));
}

void MagnifiedView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        emit Stepped(-1, 0);
        break;
    case Qt::Key_Right:
        emit Stepped(1, 0);
        break;
    case Qt::Key_Up:
        emit Stepped(0, -1);
        break;
    case Qt::Key_Down:
        emit Stepped(0, 1);
        break;
    default:
        // Keys not used here go on to QWidget, so they can still reach the parent.
        QWidget::keyPressEvent(event);
    }
}

} // namespace lessons::compare
