// The plot's canvas on a QPainter, for the screen and for images alike.
#pragma once

#include "plot/canvas.h"
#include "plot/clip.h"
#include "plot/line_pixels.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace platform {

// The colour the plot's lines and dots are drawn in under palette.
QColor PlotInk(const QPalette& palette);
// The colour of what a picture leaves out: halfway between the ink and the
// window behind it, so it reads as fainter in light and dark schemes alike.
QColor PlotGreyInk(const QPalette& palette);

class QPainterCanvas : public Canvas {
public:
    // Plot draws the plot's black in the palette's PlotInk and its grey in
    // PlotGreyInk; Background draws every ink, grey levels too, in the
    // window colour, to rub out exactly the pixels the same shapes drew.
    enum class Inks { Plot, Background };

    // bounds is the area that can show anything; drawing far outside it is
    // cut down before it reaches the painter.
    QPainterCanvas(QPainter& painter, QRect bounds, const QPalette& palette, Inks inks = Inks::Plot);

    void SetPenStyle(PenStyle style) override;
    void SetPenColor(Color color) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Color color) override;
    void SetBrushGreyLevel(int level) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void RightAlignedText(int right, int middle, const std::string& text) override;

private:
    // Where the painter draws each coordinate in one pixel of an image of
    // its own, lines are written there directly: many times faster than
    // the painter, which blends each pixel of a steep line on its own.
    struct ImagePixels {
        uchar* bits;
        qsizetype bytesPerLine;
        QPoint offset;
        std::vector<QRect> clip;
    };
    // The pixels of the image the painter draws on, where it draws on one
    // directly and its coordinates are whole pixels of it.
    static std::optional<ImagePixels> DirectPixels(QPainter& painter, bool pixelExact);

    // The pixels the painter lights for an ellipse in a box of the size,
    // as runs from the box's corner: those of the brush, then of the pen.
    struct EllipsePixels {
        std::vector<PixelRun> brush;
        std::vector<PixelRun> pen;
    };

    QColor InkOf(Color color) const;
    // Lights the pixels of an uncut line as every picture of the plot does.
    void DrawLinePixels(QPoint from, QPoint to);
    const EllipsePixels& EllipseOf(QSize size);
    // Writes runs moved by at, within the area being painted.
    void WriteRuns(const std::vector<PixelRun>& runs, QPoint at, const QColor& colour);
    // Sets the image's pixels of row y from left to right, both included.
    void Write(int y, int left, int right, quint32 pixel);

    QPainter& painter_;
    QColor ink_;
    QColor greyInk_;
    std::optional<QColor> background_; // while rubbing out
    ClipArea bounds_;
    QPen pen_;
    QBrush brush_;
    QPoint current_;
    bool pixelExact_; // the painter draws in the pixels of the coordinates
    std::optional<ImagePixels> image_;
    // A plot's dots are of one size: the painter draws one of each size and
    // pen, and the others are copies of its pixels.
    std::map<std::tuple<int, int, Qt::PenStyle>, EllipsePixels> ellipses_;
};

} // namespace platform
