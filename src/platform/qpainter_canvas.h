// The plot's canvas on a QPainter, for the screen and for images alike.
#pragma once

#include "drawing/canvas.h"
#include "drawing/clip.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

namespace platform {

Colour ToColour(const QColor& colour);
QColor ToQColor(Colour colour);

// The inks the plot is drawn in under palette: its black in the text colour
// where that reads on the window colour, its grey halfway between that ink
// and the window, so it reads as fainter in light and dark schemes alike.
Inks PlotInks(const QPalette& palette);

class QPainterCanvas : public Canvas {
public:
    // bounds is the area that can show anything; drawing far outside it is
    // cut down before it reaches the painter. The drawing's black and grey
    // are the palette's PlotInks.
    QPainterCanvas(QPainter& painter, QRect bounds, const QPalette& palette);

    void SetPenStyle(PenStyle style) override;
    void SetPenColor(Colour colour) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Colour colour) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void RightAlignedText(int right, int middle, const std::string& text) override;

private:
    QPainter& painter_;
    Rect bounds_;
    QPen pen_;
    QBrush brush_;
    QPoint current_;
};

} // namespace platform
