// The plot's canvas on a QPainter, for the screen and for images alike.
#pragma once

#include "plot/canvas.h"
#include "plot/clip.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>


namespace platform {

// The colour the plot's lines and dots are drawn in under palette.
QColor PlotInk(const QPalette& palette);
// The colour of what a picture leaves out: halfway between the ink and the
// window behind it, so it reads as fainter in light and dark schemes alike.
QColor PlotGreyInk(const QPalette& palette);

class QPainterCanvas : public Canvas {
public:
    // bounds is the area that can show anything; drawing far outside it is
    // cut down before it reaches the painter. The plot's black is drawn in
    // the palette's PlotInk and its grey in PlotGreyInk.
    QPainterCanvas(QPainter& painter, QRect bounds, const QPalette& palette);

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
    QColor InkOf(Color color) const;

    QPainter& painter_;
    QColor ink_;
    QColor greyInk_;
    ClipArea bounds_;
    QPen pen_;
    QBrush brush_;
    QPoint current_;
};

} // namespace platform
