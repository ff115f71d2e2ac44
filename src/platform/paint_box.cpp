#include "platform/paint_box.h"

#include "platform/qpainter_canvas.h"

#include "drawing/call_list.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <stdexcept>
#include <utility>

using drawing::Canvas;
using drawing::Rect;
using drawing::ShapeRecorder;
using drawing::ShownDrawing;

namespace platform {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Each paint fills its area itself, so the window need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PaintBox::PaintBox(QWidget* parent, Drawing draw) : PaintBox(parent)
{
    connect(this, &PaintBox::Paint, this, [this, draw = std::move(draw)] { draw(GetCanvas(), Width(), Height()); });
}

void PaintBox::Invalidate()
{
    shown_.Forget();
    update();
}

bool PaintBox::InvalidateChanges()
{
    ShapeRecorder now;
    Draw(now);
    const ShownDrawing::Repaint repaint = shown_.Show(std::move(now.shapes), width(), height());
    if (repaint.whole)
        update();
    for (const Rect& box : repaint.areas)
        update(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
    return repaint.whole || !repaint.areas.empty();
}

Canvas& PaintBox::GetCanvas() const
{
    if (!canvas_)
        throw std::logic_error("the paint box's canvas is only there while it draws");
    return *canvas_;
}

void PaintBox::Draw(Canvas& canvas)
{
    canvas_ = &canvas;
    struct Forget {
        Canvas*& canvas;
        ~Forget() { canvas = nullptr; }
    } forget{canvas_};
    emit Paint();
}

// One rectangle of the region at a time: clipped to a plain rectangle, the
// painter fills and draws lines straight into the window's buffer, where a
// region of many rectangles sends every pixel through a test against each;
// and what lies beside the rectangle is not drawn at all. The drawing runs
// once and its calls are played on each rectangle.
void PaintBox::paintEvent(QPaintEvent* event)
{
    drawing::CallList calls(PlotInks(palette()));
    Draw(calls);
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        // Every pass starts from the painter as it came, as a single one would.
        painter.save();
        painter.setClipRect(area);
        painter.fillRect(area, palette().window());
        QPainterCanvas canvas(painter, rect(), area, palette());
        calls.PlayOn(canvas);
        painter.restore();
    }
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
