// One plane of a colour picture as a grey picture at its stored size, drawn
// over the whole picture's place so the three planes line up: each sample a
// rectangle as large as the pixels that share it. The MCU around the chosen
// block is outlined, with the lines between its blocks of this plane.
#pragma once

#include "block/colour_planes.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace lessons::image_block {

// The sample of a plane that a pixel of the whole picture shows: the
// pixel's own in Y and 4:4:4, the one it shares otherwise.
int SampleAcross(const block::ColourPlanes& planes, block::Channel channel, int x);
int SampleDown(const block::ColourPlanes& planes, block::Channel channel, int y);

class PlaneView : public QWidget {
public:
    PlaneView(QWidget* parent, block::Channel channel);

    // planes of a picture of width x height pixels; null shows nothing.
    void Show(std::shared_ptr<const block::ColourPlanes> planes, int width, int height);
    // The chosen block of Y, whose MCU is outlined.
    void SetChosenBlock(int col, int row);

    // Three of them as wide as the picture beside the block.
    QSize sizeHint() const override { return {96, 72}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect PictureRect() const;
    void Redraw();

    block::Channel channel_;
    std::shared_ptr<const block::ColourPlanes> planes_;
    int width_ = 0;
    int height_ = 0;
    int col_ = 0;
    int row_ = 0;
    QImage shown_;
};

} // namespace lessons::image_block
