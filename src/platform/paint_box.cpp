#include "paint_box.h"

#include "qpainter_canvas.h"

#include <QPainter>

#include <stdexcept>

namespace platform {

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
    QPainter painter(this);
    QPainterCanvas canvas(painter, rect(), PlotInk(palette()), PlotGreyInk(palette()));
    canvas_ = &canvas;
    struct Forget {
        Canvas*& canvas;
        ~Forget() { canvas = nullptr; }
    } forget{canvas_};
    emit Paint();
}

} // namespace platform
