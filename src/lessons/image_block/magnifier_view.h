// A small square of a picture magnified pixel for pixel, each pixel a square
// of its own grey, never smoothed, so that the steps a coarse table leaves
// between blocks show as they are; with the blocks' grid and the chosen
// block outlined over it when asked.
#pragma once

#include <QWidget>

#include <vector>

namespace lessons::image_block {

class MagnifierView : public QWidget {
public:
    // side is the widget's own width and height in pixels.
    MagnifierView(QWidget* parent, int side);

    // greys: side x side of them row by row, a negative one where the
    // picture is not; each drawn zoom x zoom. firstBlockLine is where the
    // first grid line falls in the square's pixels (0..7), block the chosen
    // block's top left in them.
    void Show(std::vector<int> greys, int side, int zoom, QPoint firstBlockLine, QPoint block);
    void SetShowsGrid(bool shows);

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> greys_;
    int side_ = 0;
    int zoom_ = 1;
    QPoint firstLine_;
    QPoint block_;
    bool showsGrid_ = true;
};

} // namespace lessons::image_block
