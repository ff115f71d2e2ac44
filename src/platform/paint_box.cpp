#include "platform/paint_box.h"

#include "platform/qpainter_canvas.h"

#include <QBackingStore>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <stdexcept>

namespace platform {

namespace {

// Whether the painter draws into the window's own pixels, not into a
// picture of the box taken with grab or render.
bool PaintsOnScreen(const QWidget& box, QPainter& painter)
{
    QBackingStore* store = box.window()->backingStore();
    return store && painter.paintEngine() && painter.paintEngine()->paintDevice() == store->paintDevice();
}

// Whether the window's pixels under a paint of region are still what was
// painted there before. Some platforms clear the area of a paint to
// transparent first where the pixels carry alpha (Qt's Wayland buffers do
// for every window); a box's pixels are never transparent, so one of them
// tells.
bool KeepsPixelsUnderPaint(QPainter& painter, const QRegion& region)
{
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (device->devType() != QInternal::Image || region.isEmpty())
        return false;
    const auto& image = *static_cast<const QImage*>(device);
    if (!image.hasAlphaChannel())
        return true;
    const QPoint pixel = painter.deviceTransform().map(region.begin()->topLeft());
    return image.rect().contains(pixel) && qAlpha(image.pixel(pixel)) != 0;
}

// Events after which the box's pixels in the window may be elsewhere, cut
// off or coloured otherwise.
bool MovesPixels(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        return true;
    default:
        return false;
    }
}

} // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Each paint covers its area itself, so the window need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // Once the pixels are known again, later changes can draw over them.
    if (!known || (!changed.empty() && !pixels_.Known() && WhollyShown())) {
        update();
    } else {
        for (const ShapeBox& box : changed) {
            const QRect area(box.left, box.top, box.right - box.left, box.bottom - box.top);
            pixels_.Asked(area);
            update(area);
        }
    }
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

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const bool onScreen = PaintsOnScreen(*this, painter);
    const bool shownWhole = WhollyShown();
    // What this paint draws, as far as the box knows.
    const std::vector<DrawnShape>* drawn = shown_ && shownSize_ == size() ? &*shown_ : nullptr;
    PaintGround(painter, event->region(), onScreen && shownWhole ? drawn : nullptr);
    {
        QPainterCanvas canvas(painter, rect(), palette());
        canvas_ = &canvas;
        struct Forget {
            Canvas*& canvas;
            ~Forget() { canvas = nullptr; }
        } forget{canvas_};
        emit Paint();
    }
    if (onScreen)
        pixels_.Painted(event->region(), rect(), shownWhole, drawn);
}

void PaintBox::PaintGround(QPainter& painter, const QRegion& region, const std::vector<DrawnShape>* drawn)
{
    // Shapes drawn again over themselves change nothing but for text, whose
    // blended edges would darken; rubbing out leaves the window's plain
    // colour, which a patterned window would not show.
    if (drawn && pixels_.MayDrawOver(region, rect()) && DrawnOpaque(pixels_.Shapes()) && DrawnOpaque(*drawn) &&
        palette().window().style() == Qt::SolidPattern && KeepsPixelsUnderPaint(painter, region)) {
        QPainterCanvas eraser(painter, rect(), palette(), QPainterCanvas::Inks::Background);
        Replay(GoneShapes(pixels_.Shapes(), *drawn), eraser);
    } else {
        painter.fillRect(rect(), palette().window());
    }
}

bool PaintBox::WhollyShown() const
{
    return isVisible() && visibleRegion() == QRegion(rect());
}

void PaintBox::WatchParents()
{
    for (QWidget* parent = parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget())
        parent->installEventFilter(this);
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
    if (MovesPixels(event->type()))
        pixels_.Forget();
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        WatchParents();
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    emit Hint(static_cast<QHelpEvent*>(event)->pos());
    return true;
}

bool PaintBox::eventFilter(QObject* watched, QEvent* event)
{
    if (MovesPixels(event->type()))
        pixels_.Forget();
    if (event->type() == QEvent::ParentChange)
        WatchParents();
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
