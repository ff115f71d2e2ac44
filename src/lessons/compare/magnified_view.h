// One pane's view of a picture at the magnifier's place: either the picture
// at its quality or its difference from the original, four times magnified
// around mid grey, each pixel a square of its own grey or colour; a colour
// difference is taken in each of R, G and B, so a colour that shifted shows
// tinted. Only what the view
// shows is made at a paint, so a picture of many megapixels costs nothing
// more to follow.
#pragma once

#include "block/colour_image.h"
#include "block/grey_image.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>

namespace lessons::compare {

// The picture's pixels a view of that size shows at that magnification
// around centre: as close to centred as the picture's edges let it be.
QRect ShownPart(QPoint centre, QSize view, int magnification, QSize picture);

// 128 + 4 (rebuilt - original), kept within 0..255.
int DifferenceGrey(int rebuilt, int original);

class MagnifiedView : public QWidget {
    Q_OBJECT

public:
    enum class Shows { Rebuilt, Difference };

    MagnifiedView(Shows shows, QWidget* parent = nullptr);

    // The original, and the same picture rebuilt at the pane's quality; a
    // null rebuilt picture shows nothing until it comes.
    void SetPictures(std::shared_ptr<const block::GreyImage> original, std::shared_ptr<const block::GreyImage> rebuilt);
    // The same in colour, in place of the grey pictures.
    void SetColourPictures(std::shared_ptr<const block::ColourImage> original,
                           std::shared_ptr<const block::ColourImage> rebuilt);
    void SetPlace(QPoint centre, int magnification);
    // Outlined where it is in view.
    void SetChosenBlock(int col, int row);

    // The image the view paints now, at the picture's own size, for tests:
    // grey, or RGB in colour.
    QImage ShownPixels() const;

    QSize sizeHint() const override { return {192, 144}; }

signals:
    // The picture's pixel under a click.
    void Clicked(QPoint pixel);
    // An arrow key: one block left, right, up or down.
    void Stepped(int across, int down);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect Part() const;
    QImage GreyPixels(const QRect& part) const;
    QImage ColourPixels(const QRect& part) const;
    // Where the part is drawn in the view.
    QRect Target(const QRect& part) const;

    Shows shows_;
    std::shared_ptr<const block::GreyImage> original_;
    std::shared_ptr<const block::GreyImage> rebuilt_;
    std::shared_ptr<const block::ColourImage> colourOriginal_;
    std::shared_ptr<const block::ColourImage> colourRebuilt_;
    QPoint centre_;
    int magnification_ = 1;
    int col_ = 0;
    int row_ = 0;
};

} // namespace lessons::compare
