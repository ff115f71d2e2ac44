#include "paint_box.h"

#include "handler_call.h"
#include "qpainter_canvas.h"

#include <QPainter>

#include <stdexcept>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

Canvas& PaintBox::GetCanvas() const
{
    if (!canvas_)
        throw std::logic_error("the paint box's canvas is only there while it paints");
    return *canvas_;
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    QPainter painter(this);
    QPainterCanvas canvas(painter, rect());
    canvas_ = &canvas;
    CallHandler([this] { OnPaint(this); });
    canvas_ = nullptr;
}
