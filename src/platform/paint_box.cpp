#include "platform/paint_box.h"

#include "platform/qpainter_canvas.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

namespace platform {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void PaintBox::Invalidate()
{
    shown_.reset();
    update();
}

bool PaintBox::InvalidateChanges(const std::function<void(Canvas&)>& draw)
{
    ShapeRecorder now;
    draw(now);
    const bool known = shown_ && shownSize_ == size();
    const std::vector<ShapeBox> changed =
        known ? ChangedAreas(*shown_, now.shapes, width(), height()) : std::vector<ShapeBox>{};
    if (!known)
        update();
    for (const ShapeBox& box : changed)
        update(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
    shown_ = std::move(now.shapes);
    shownSize_ = size();
    return !known || !changed.empty();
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
    QPainterCanvas canvas(painter, rect(), palette());
    canvas_ = &canvas;
    struct Forget {
        Canvas*& canvas;
        ~Forget() { canvas = nullptr; }
    } forget{canvas_};
    emit Paint();
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event->position().toPoint(), event->button());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->position().toPoint());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->position().toPoint(), event->button());
}

void PaintBox::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(event->key());
}

void PaintBox::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextPopup(event->globalPos());
}

bool PaintBox::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    emit Hint(static_cast<QHelpEvent*>(event)->pos());
    return true;
}

} // namespace platform
