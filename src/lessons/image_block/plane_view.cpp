/*
 * Maps the pixels of the whole picture to the samples of one plane, and paints them with the
 * chosen MCU outlined. Show and a resize that changes the fitted size go through Redraw, which
 * rebuilds the cached image shown_. paintEvent draws that cache and works out the outline afresh,
 * so choosing another block needs no resampling. Positions are counted in pixels of the whole
 * picture, also for a plane with fewer samples, until they are scaled to the area.
 */
#include "lessons/image_block/plane_view.h"

#include "lessons/image_block/picture_view.h"

#include <QPainter>

#include <algorithm>

namespace lessons::image_block {

namespace {

constexpr int kBlock = 8;

block::SharedPixels SharingOf(const block::ColourPlanes& planes, block::Channel channel)
{
    return channel == block::Channel::Y ? block::SharedPixels{} : block::SharedBy(planes.Sampling);
}

} // namespace

int SampleAcross(const block::ColourPlanes& planes, block::Channel channel, int x)
{
    // With two pixels to a sample, pixel 5 shows sample 2. The bound keeps the index inside the
    // plane: at a width of 3 samples, pixel 6 would give 3 and is held at 2.
    return std::min(x / SharingOf(planes, channel).Across, planes.Of(channel).Width - 1);
}

int SampleDown(const block::ColourPlanes& planes, block::Channel channel, int y)
{
    return std::min(y / SharingOf(planes, channel).Down, planes.Of(channel).Height - 1);
}

PlaneView::PlaneView(QWidget* parent, block::Channel channel) : QWidget(parent), channel_(channel)
{
    setMinimumSize(64, 48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlaneView::Show(std::shared_ptr<const block::ColourPlanes> planes, int width, int height)
{
    planes_ = std::move(planes);
    width_ = width;
    height_ = height;
    Redraw();
}

void PlaneView::SetChosenBlock(int col, int row)
{
    if (col == col_ && row == row_)
        return;
    col_ = col;
    row_ = row;
    update();
}

int PlaneView::heightForWidth(int width) const
{
    // Multiplying before dividing keeps the proportion in whole numbers: 96 wide for a 640 x 480
    // picture gives 72. Without a picture the shape is taken as 4:3.
    return width_ > 0 ? std::max(minimumHeight(), width * height_ / width_) : width * 3 / 4;
}

QRect PlaneView::PictureRect() const
{
    const QSize fitted = FittedSizeIn(QSize(width_, height_), size());
    // Under its caption, however tall the row the planes share.
    return {QPoint((width() - fitted.width()) / 2, 0), fitted};
}

// Only as many pixels as are shown are made, each from the sample under
// it: a plane of many megapixels costs the view the size of the view.
void PlaneView::Redraw()
{
    // Cleared first, so null planes or an empty picture leave a null image, which paintEvent takes
    // as nothing to draw.
    shown_ = QImage();
    if (planes_ && width_ > 0 && height_ > 0) {
        const QSize size = PictureRect().size();
        shown_ = QImage(size, QImage::Format_Grayscale8);
        // SampleAcross and SampleDown stop at the plane's Width and Height, so whatever Padded
        // holds beyond them is not shown.
        const block::GreyImage& samples = planes_->Of(channel_).Padded;
        for (int dy = 0; dy < size.height(); ++dy) {
            const int y = SampleDown(*planes_, channel_, int(qint64(dy) * height_ / size.height()));
            uchar* line = shown_.scanLine(dy);
            for (int dx = 0; dx < size.width(); ++dx)
                line[dx] = samples.At(SampleAcross(*planes_, channel_, int(qint64(dx) * width_ / size.width())), y);
        }
    }
    update();
}

void PlaneView::resizeEvent(QResizeEvent*)
{
    if (shown_.size() != PictureRect().size())
        Redraw();
}

void PlaneView::paintEvent(QPaintEvent*)
{
    // A shown_ that is not null also means that planes_ is set and width_ and height_ are above
    // zero, which the divisions below rely on.
    if (shown_.isNull())
        return;
    QPainter painter(this);
    const QRect area = PictureRect();
    painter.drawImage(area.topLeft(), shown_);
    const block::SharedPixels mcu = block::SharedBy(planes_->Sampling);
    const block::SharedPixels sharing = SharingOf(*planes_, channel_);
    const double sx = double(area.width()) / width_;
    const double sy = double(area.height()) / height_;
    // With an MCU two blocks across, block column 5 lies in MCU column 2, whose left edge is pixel
    // 32.
    const int mcuCol = col_ / mcu.Across;
    const int mcuRow = row_ / mcu.Down;
    // An MCU that reaches past the picture's right or bottom edge is cut off there.
    const auto across = [&](int x) { return area.left() + int(std::min(x, width_) * sx); };
    const auto down = [&](int y) { return area.top() + int(std::min(y, height_) * sy); };
    const int left = mcuCol * mcu.Across * kBlock;
    const int top = mcuRow * mcu.Down * kBlock;
    // At a small scale the corners could fall together, so the far one is kept at least 2 pixels
    // away.
    const QRect outline(QPoint(across(left), down(top)),
                        QPoint(std::max(across(left) + 2, across(left + mcu.Across * kBlock)),
                               std::max(down(top) + 2, down(top + mcu.Down * kBlock))));
    // As the chosen block on the picture: red with a black edge beside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outline.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(QColor(230, 0, 0), 1));
    painter.drawRect(outline.adjusted(-1, -1, 0, 0));
    // A plane's block covers the pixels of eight of its samples each way.
    painter.setPen(QPen(QColor(230, 0, 0), 1, Qt::DotLine));
    // A plane with one sample to a pixel gets a line at left + 8 in an MCU 16 wide; one whose
    // block fills the MCU gets none.
    for (int x = left + sharing.Across * kBlock; x < left + mcu.Across * kBlock && x < width_; x += sharing.Across * kBlock)
        painter.drawLine(across(x), outline.top(), across(x), outline.bottom());
    for (int y = top + sharing.Down * kBlock; y < top + mcu.Down * kBlock && y < height_; y += sharing.Down * kBlock)
        painter.drawLine(outline.left(), down(y), outline.right(), down(y));
}

} // namespace lessons::image_block
