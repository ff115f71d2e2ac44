// A small square of a picture magnified pixel for pixel, each pixel a square
// of its own grey or colour, never smoothed, so that the steps a coarse table
// leaves between blocks and the colour a shared chroma sample carries across
// an edge show as they are; with the blocks' grid and the chosen block
// outlined over it when asked.
#pragma once

#include <QWidget>

#include <vector>

namespace lessons::image_block {

// What a view shows: side x side pixels row by row, each 0xRRGGBB, a
// negative one where the picture is not; each drawn zoom x zoom. The grid's
// lines fall every blockSide pixels from firstBlockLine (the first line's
// place in the square, 0 to blockSide - 1 each way); chosen is the block
// outlined, in the square's pixels.
struct MagnifiedSquare {
    std::vector<int> Colours;
    int Side = 0;
    int Zoom = 1;
    QPoint FirstBlockLine;
    QSize BlockSide{8, 8};
    QRect Chosen;

    bool operator==(const MagnifiedSquare&) const = default;
};

class MagnifierView : public QWidget {
public:
    // side is the widget's own width and height in pixels.
    MagnifierView(QWidget* parent, int side);

    // greys: side x side of them row by row, a negative one where the
    // picture is not; each drawn zoom x zoom. firstBlockLine is where the
    // first grid line falls in the square's pixels (0..7), block the chosen
    // block's top left in them.
    void Show(std::vector<int> greys, int side, int zoom, QPoint firstBlockLine, QPoint block);
    void Show(MagnifiedSquare square);
    void SetShowsGrid(bool shows);
    // The widget's width and height in pixels.
    void SetSide(int side) { setFixedSize(side, side); }

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MagnifiedSquare square_;
    bool showsGrid_ = true;
};

} // namespace lessons::image_block
