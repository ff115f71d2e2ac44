// A picture fitted into its area, optionally with the grid of its 8x8 blocks
// and the chosen block outlined; a click or the arrow keys choose a block.
// Only a copy scaled to the area is painted, so a picture of many megapixels
// costs its scaling once, not at every paint.
#pragma once

#include <QImage>
#include <QWidget>

namespace lessons::image_block {

// The picture scaled to size: each pixel a whole square of the same grey
// where that magnifies it, so a small picture shows its own pixels, and
// where it shrinks it, a grey or RGB picture first reduced by the largest whole
// factor that leaves it no smaller than size (each pixel the mean of its
// square), then smoothed: smoothing alone would first copy the whole
// picture at four bytes a pixel.
QImage FittedPicture(const QImage& full, QSize size);

// The largest whole factor that leaves a picture of that size no smaller
// than size, and at least 1.
int ReductionFactor(QSize picture, QSize size);
// The picture reduced by that factor, or itself for 1 or a picture neither
// grey nor 8-bit RGB.
QImage ReducedPicture(const QImage& full, int factor);
// Scaled as FittedPicture scales the reduced picture, in 32-bit RGB as the
// window paints it.
QImage ScaledPicture(const QImage& picture, QSize size);

// The size a picture is drawn at in an area of that size.
QSize FittedSizeIn(QSize picture, QSize area);

// What a view keeps to show a picture at one size, made where it costs the
// window nothing, on a worker.
struct FittedCopies {
    QImage Reduced;
    int Factor = 0;
    QImage Fitted;
};
FittedCopies FitCopies(const QImage& full, QSize size);

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // full is the picture at its own size; fitted, when not null, the same
    // already scaled to FittedSize() (as a worker thread may have made it).
    void SetPicture(const QImage& full, const QImage& fitted = {});
    // copies made for FittedSize() take the place of fitting it here.
    void SetPicture(const QImage& full, const FittedCopies& copies);
    // A picture of that size known only by its copies, as the colour pass
    // keeps its rebuilt picture: a new size scales the reduced copy again.
    void SetReducedPicture(QSize size, const FittedCopies& copies);
    void SetChosenBlock(int col, int row);
    void SetShowsGrid(bool shows) { showsGrid_ = shows; update(); }
    // Whether the view asks for no more height than the picture takes at
    // its width (a tall one no more than the width), so that nothing is
    // left empty above and below it.
    void SetHeightFollowsWidth(bool follows);

    // The size the picture is drawn at in the area as it is now.
    QSize FittedSize() const;
    // The pixels drawn: the picture fitted to FittedSize().
    const QImage& ShownPicture() const { return fitted_; }
    // The size a picture of that size would be drawn at.
    QSize FittedSizeFor(QSize picture) const;
    // The area's pixel inside the picture, in blocks; (-1, -1) outside.
    QPoint BlockAt(QPoint position) const;
    // Where the chosen block is drawn, for a click on it.
    QRect ChosenBlockRect() const;

    QSize sizeHint() const override { return {320, 240}; }
    bool hasHeightForWidth() const override { return heightFollowsWidth_ && !pictureSize_.isEmpty(); }
    int heightForWidth(int width) const override;

signals:
    void BlockClicked(int col, int row);
    // An arrow key: one block left, right, up or down.
    void BlockStepped(int across, int down);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect PictureRect() const;
    void Show(const QImage& full, QSize size, const FittedCopies& copies);
    void Refit();

    QImage full_;
    QSize pictureSize_; // full_'s, or the size of a picture only its copies stand for
    // full_ reduced by reductionFactor_ (0 while none is made yet).
    QImage reduced_;
    int reductionFactor_ = 0;
    QImage fitted_;
    int col_ = 0;
    int row_ = 0;
    bool showsGrid_ = true;
    bool heightFollowsWidth_ = false;
};

} // namespace lessons::image_block
