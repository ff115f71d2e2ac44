/*
 * Fits a picture to a widget in two steps, a whole-number box reduction and then a scaling to the
 * exact size, and turns clicks and arrow keys into block signals. The free functions touch no
 * widget; the view stores their results, whether handed over ready or made in Refit, and
 * paintEvent draws only the fitted one. Painting and hit testing both place the picture through
 * PictureRect, so a click lands on the block drawn there. Input only emits signals: the outline
 * moves when SetChosenBlock is called.
 */
#include "lessons/image_block/picture_view.h"

#include "block/box_reduce.h"
#include "picture/grey_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lessons::image_block {

namespace {

constexpr int kBlock = 8;
// Grid lines closer than this on screen would only grey the picture out.
constexpr double kNarrowestGrid = 4.0;

} // namespace

int ReductionFactor(QSize picture, QSize size)
{
    // An empty size would divide by zero below.
    if (size.isEmpty())
        return 1;
    // The side that shrinks less decides: 4000x3000 for 640x300 gives min(6, 10) = 6. A picture
    // smaller than size divides to 0, raised to 1.
    return std::max(1, std::min(picture.width() / size.width(), picture.height() / size.height()));
}

QImage ReducedPicture(const QImage& full, int factor)
{
    if (factor >= 2 && full.format() == QImage::Format_RGB888) {
        // Qt may pad its lines, so the source's stride is passed along; the result's lines are
        // packed, so its stride of three bytes a pixel has to be given too.
        const block::ColourImage reduced =
            block::BoxReducedColour(block::ColourRows{full.constBits(), full.bytesPerLine(), full.width(), full.height()}, factor);
        // The copy owns its pixels.
        return QImage(reduced.Pixels.data(), reduced.Width, reduced.Height, 3 * qsizetype(reduced.Width),
                      QImage::Format_RGB888)
            .copy();
    }
    if (factor < 2 || full.format() != QImage::Format_Grayscale8)
        return full;
    return picture::QImageOf(block::BoxReduced({full.constBits(), full.bytesPerLine(), full.width(), full.height()}, factor));
}

QImage ScaledPicture(const QImage& picture, QSize size)
{
    // Both sides must be at least as large; if either shrinks, the whole picture is smoothed.
    const bool magnifies = size.width() >= picture.width() && size.height() >= picture.height();
    const QImage scaled =
        picture.scaled(size, Qt::IgnoreAspectRatio, magnifies ? Qt::FastTransformation : Qt::SmoothTransformation);
    // In the window's own format, the same pixels: a grey or 24-bit picture
    // would be converted at every paint, by Qt's raster on its thread pool,
    // which the window's thread then waits for.
    return scaled.convertToFormat(QImage::Format_RGB32);
}

QImage FittedPicture(const QImage& full, QSize size)
{
    return ScaledPicture(ReducedPicture(full, ReductionFactor(full.size(), size)), size);
}

QSize FittedSizeIn(QSize picture, QSize area)
{
    if (picture.isEmpty())
        return {};
    // A very flat picture would round to no height: 10000x10 in 320x240 scales to 320x0, which
    // becomes 320x1.
    return picture.scaled(area, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

FittedCopies FitCopies(const QImage& full, QSize size)
{
    // The same steps as FittedPicture, with the reduced picture and its factor kept so that the
    // view can scale again after a resize.
    FittedCopies copies;
    copies.Factor = ReductionFactor(full.size(), size);
    copies.Reduced = ReducedPicture(full, copies.Factor);
    copies.Fitted = ScaledPicture(copies.Reduced, size);
    return copies;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(64, 48);
}

void PictureView::SetPicture(const QImage& full, const QImage& fitted)
{
    // Compared before pictureSize_ is overwritten below, or the change would go unseen.
    if (heightFollowsWidth_ && full.size() != pictureSize_)
        updateGeometry();
    full_ = full;
    pictureSize_ = full.size();
    reduced_ = QImage();
    // ReductionFactor never gives 0, so the next Refit is sure to make the reduced picture anew.
    reductionFactor_ = 0;
    if (!fitted.isNull() && fitted.size() == FittedSize())
        fitted_ = fitted;
    else
        Refit();
    update();
}

void PictureView::SetPicture(const QImage& full, const FittedCopies& copies)
{
    // The size is set before FittedSize() is asked; copies made for an area since resized fail its
    // test and are fitted again.
    Show(full, full.size(), copies);
}

// With a factor above 1 no full picture is kept, so later sizes all come from the same reduced
// copy. Copies without a reduced picture empty the view.
void PictureView::SetReducedPicture(QSize size, const FittedCopies& copies)
{
    // Reduced by 1, the copy is the picture.
    if (copies.Factor == 1)
        Show(copies.Reduced, copies.Reduced.size(), copies);
    else
        Show(QImage(), copies.Reduced.isNull() ? QSize() : size, copies);
}

void PictureView::Show(const QImage& full, QSize size, const FittedCopies& copies)
{
    if (heightFollowsWidth_ && size != pictureSize_)
        updateGeometry();
    full_ = full;
    pictureSize_ = size;
    reduced_ = copies.Reduced;
    reductionFactor_ = copies.Reduced.isNull() ? 0 : copies.Factor;
    if (!copies.Fitted.isNull() && copies.Fitted.size() == FittedSize())
        fitted_ = copies.Fitted;
    else
        Refit();
    update();
}

void PictureView::SetChosenBlock(int col, int row)
{
    if (col == col_ && row == row_)
        return;
    col_ = col;
    row_ = row;
    update();
}

void PictureView::SetHeightFollowsWidth(bool follows)
{
    heightFollowsWidth_ = follows;
    updateGeometry();
}

// A 400x300 picture at width 200 asks for 150; a 300x400 one would need 266 and is held to 200.
int PictureView::heightForWidth(int width) const
{
    if (pictureSize_.isEmpty())
        return QWidget::heightForWidth(width);
    // A tall picture is fitted into a square, not stretched down the side.
    return std::max(minimumHeight(),
                    int(std::min<qint64>(width, qint64(width) * pictureSize_.height() / pictureSize_.width())));
}

QSize PictureView::FittedSize() const
{
    return pictureSize_.isEmpty() ? QSize() : FittedSizeFor(pictureSize_);
}

QSize PictureView::FittedSizeFor(QSize picture) const
{
    return FittedSizeIn(picture, size());
}

QRect PictureView::PictureRect() const
{
    const QSize fitted = FittedSize();
    return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

void PictureView::Refit()
{
    // Without the full picture no other factor can be made, so the reduced copy is scaled whatever
    // the size.
    if (full_.isNull()) {
        fitted_ = reduced_.isNull() || pictureSize_.isEmpty() ? QImage() : ScaledPicture(reduced_, FittedSize());
        return;
    }
    // Resizing by a step changes the factor seldom: the reduced picture is
    // kept, and only it is scaled again.
    const int factor = ReductionFactor(full_.size(), FittedSize());
    // A 4000x3000 picture has factor 6 at both 640x480 and 600x450, and 7 at 560x420.
    if (factor != reductionFactor_) {
        reduced_ = ReducedPicture(full_, factor);
        reductionFactor_ = factor;
    }
    fitted_ = ScaledPicture(reduced_, FittedSize());
}

QPoint PictureView::BlockAt(QPoint position) const
{
    const QRect area = PictureRect();
    if (pictureSize_.isEmpty() || !area.contains(position))
        return {-1, -1};
    // From drawn pixels to picture pixels: with 800 drawn as 400, a click 100 from the left is
    // pixel 200, block 25.
    const double scale = double(pictureSize_.width()) / area.width();
    const int x = std::min(pictureSize_.width() - 1, int((position.x() - area.left()) * scale));
    const int y = std::min(pictureSize_.height() - 1,
                           int((position.y() - area.top()) * double(pictureSize_.height()) / area.height()));
    return {x / kBlock, y / kBlock};
}

QRect PictureView::ChosenBlockRect() const
{
    const QRect area = PictureRect();
    if (pictureSize_.isEmpty())
        return {};
    const double sx = double(area.width()) / pictureSize_.width();
    const double sy = double(area.height()) / pictureSize_.height();
    const int left = area.left() + int(col_ * kBlock * sx);
    const int top = area.top() + int(row_ * kBlock * sy);
    // A block cut off by the picture's edge ends at that edge.
    const int right = area.left() + int(std::min(pictureSize_.width(), (col_ + 1) * kBlock) * sx);
    const int bottom = area.top() + int(std::min(pictureSize_.height(), (row_ + 1) * kBlock) * sy);
    // Keeps a block visible when it shrinks below two pixels: 4000 drawn as 400 makes a block 0.8
    // wide, and column 10 runs from 8 to 10.
    return QRect(QPoint(left, top), QPoint(std::max(left + 2, right), std::max(top + 2, bottom)));
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fitted_.isNull())
        return;
    const QRect area = PictureRect();
    painter.drawImage(area.topLeft(), fitted_);
    // The outline goes with the grid; grid lines too close together leave out only the lines.
    if (!showsGrid_)
        return;
    const double sx = double(area.width()) / pictureSize_.width();
    const double sy = double(area.height()) / pictureSize_.height();
    if (kBlock * std::min(sx, sy) >= kNarrowestGrid) {
        painter.setPen(QColor(255, 255, 255, 70));
        for (int x = kBlock; x < pictureSize_.width(); x += kBlock)
            painter.drawLine(area.left() + int(x * sx), area.top(), area.left() + int(x * sx), area.bottom());
        for (int y = kBlock; y < pictureSize_.height(); y += kBlock)
            painter.drawLine(area.left(), area.top() + int(y * sy), area.right(), area.top() + int(y * sy));
    }
    // Red and a black edge beside it show on a picture of any greys.
    const QRect chosen = ChosenBlockRect();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen strokes one pixel beyond the right and bottom, so those sides are moved out
    // by one less. For a block from 8 to 12, red falls on 7 and 13, black on 6 and 14, and the
    // block stays uncovered.
    painter.drawRect(chosen.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(QColor(230, 0, 0), 1));
    painter.drawRect(chosen.adjusted(-1, -1, 0, 0));
}

void PictureView::resizeEvent(QResizeEvent*)
{
    // A resize that only widens the margins leaves the fitted size, and so the copy, as it was.
    if (fitted_.size() != FittedSize())
        Refit();
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint block = BlockAt(event->position().toPoint());
    if (block.x() >= 0)
        emit BlockClicked(block.x(), block.y());
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys can carry the keypad modifier, so it is ignored; with any other modifier the key
    // goes to QWidget, which lets it pass on to the parent.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: emit BlockStepped(-1, 0); break;
    case Qt::Key_Right: emit BlockStepped(1, 0); break;
    case Qt::Key_Up: emit BlockStepped(0, -1); break;
    case Qt::Key_Down: emit BlockStepped(0, 1); break;
    default: QWidget::keyPressEvent(event); return;
    }
}

} // namespace lessons::image_block
