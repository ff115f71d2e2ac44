// The plot's canvas on a QPainter, for the screen and for images alike.
#pragma once

#include "drawing/canvas.h"
#include "drawing/clip.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

#include <optional>

namespace platform {

drawing::Colour ToColour(const QColor& colour);
QColor ToQColor(drawing::Colour colour);

// The inks the plot is drawn in under palette: its black in the text colour
// where that reads on the window colour, its grey halfway between that ink
// and the window, so it reads as fainter in light and dark schemes alike.
drawing::Inks PlotInks(const QPalette& palette);

class QPainterCanvas : public drawing::Canvas {
public:
    // bounds is the area that can show anything; drawing far outside it is
    // cut down before it reaches the painter. The drawing's black and grey
    // are the palette's PlotInks.
    QPainterCanvas(QPainter& painter, QRect bounds, const QPalette& palette);
    // Only painted is being painted, its pixels lit as a whole drawing in
    // bounds lights them: shapes beside it are left out and straight lines
    // cut short, so a small area costs a small paint.
    QPainterCanvas(QPainter& painter, QRect bounds, QRect painted, const QPalette& palette);

    void SetPenStyle(drawing::PenStyle style) override;
    void SetPenColor(drawing::Colour colour) override;
    void SetBrushStyle(drawing::BrushStyle style) override;
    void SetBrushColor(drawing::Colour colour) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void RightAlignedText(int right, int middle, const std::string& text) override;

private:
    int StartStep(QPoint start) const;

    QPainter& painter_;
    drawing::Rect bounds_;
    drawing::Rect painted_;
    // Where a shape must reach to light a pixel of painted_.
    drawing::Rect reached_;
    std::optional<drawing::Rect> target_;
    QPen pen_;
    int dashPeriod_ = 0;
    QBrush brush_;
    QPoint current_;
};

} // namespace platform
