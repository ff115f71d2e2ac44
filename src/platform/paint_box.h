// An area the program draws on itself, whenever it needs painting.
#pragma once

#include "drawing/shown_drawing.h"

#include <QWidget>

#include <functional>

namespace drawing {
class Canvas;
} // namespace drawing

namespace platform {

// The box's drawing is whatever is bound to Paint: a box built from a
// drawing function binds that. The one drawing serves both the paints and
// the finding of what a change moved, so the two cannot disagree.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using Drawing = std::function<void(drawing::Canvas&, int width, int height)>;

    explicit PaintBox(QWidget* parent = nullptr);
    // A box whose paints draw draw at its current size.
    PaintBox(QWidget* parent, Drawing draw);

    int Width() const { return width(); }
    int Height() const { return height(); }
    // Asks for a repaint; any number of requests before it give one paint.
    void Invalidate();
    // Asks for a repaint of only the parts where the drawing, run now on a
    // recording, draws otherwise than at the last such request: on a large
    // box a small change then costs a small paint. The first request, and
    // the first after a resize or a plain Invalidate, repaint the whole box;
    // one that changes nothing repaints nothing and gives false.
    bool InvalidateChanges();
    // The canvas of the drawing in progress; only valid while Paint is raised.
    drawing::Canvas& GetCanvas() const;

signals:
    // The drawing: raised inside each paint, and on a recording by
    // InvalidateChanges, with the canvas ready to draw on.
    void Paint();
    // The pointer, in the box's own pixels. Moves are raised with or without
    // a button held; while a button is held they keep coming from outside.
    void MouseDown(QPoint position, Qt::MouseButton button);
    void MouseMove(QPoint position);
    void MouseUp(QPoint position, Qt::MouseButton button);
    // A key while the box holds the keyboard; it never takes the focus.
    void KeyDown(int key);
    // The pointer rested at position long enough to want a tooltip.
    void Hint(QPoint position);
    // The right button asked for a menu at globalPosition.
    void ContextPopup(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Draw(drawing::Canvas& canvas);

    drawing::Canvas* canvas_ = nullptr;
    drawing::ShownDrawing shown_;
};

} // namespace platform
