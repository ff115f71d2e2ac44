// The plot's canvas on a QPainter, for the screen and for images alike.
#pragma once

#include "canvas.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

class QPainterCanvas : public Canvas {
public:
    // bounds is the area that can show anything; drawing far outside it is
    // cut down before it reaches the painter.
    QPainterCanvas(QPainter& painter, QRect bounds);

    void SetPenStyle(PenStyle style) override;
    void SetPenColor(Color color) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Color color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;

private:
    QPainter& painter_;
    QRect bounds_;
    QPen pen_;
    QBrush brush_;
    QPoint current_;
};
