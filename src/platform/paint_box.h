// An area the program draws on itself, whenever it needs painting.
#pragma once

#include "platform/shown_pixels.h"
#include "plot/shape_record.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Canvas;

namespace platform {

class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    int Width() const { return width(); }
    int Height() const { return height(); }
    // Asks for a repaint; any number of requests before it give one paint.
    void Invalidate();
    // Asks for a repaint of only the parts where draw, run now on a
    // recording, draws otherwise than it did at the last such request: on a
    // large box a small change then costs a small paint. draw must be what
    // the box's paints draw. The first request, and the first after a resize
    // or a plain Invalidate, repaint the whole box; one that changes nothing
    // repaints nothing and gives false.
    bool InvalidateChanges(const std::function<void(Canvas&)>& draw);
    // The canvas of the paint in progress; only valid while Paint is raised.
    Canvas& GetCanvas() const;

signals:
    // Raised inside each paint, with the canvas ready to draw on.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the paint in progress starts from: the window colour, or where
    // the pixels are known and the paint goes to the screen with drawn,
    // them with the shapes that went rubbed out.
    void PaintGround(QPainter& painter, const QRegion& region, const std::vector<DrawnShape>* drawn);
    bool WhollyShown() const;
    // The box's pixels go wherever any of its parents goes.
    void WatchParents();

    Canvas* canvas_ = nullptr;
    // What the box shows, or will once the requested paints are done.
    std::optional<std::vector<DrawnShape>> shown_;
    QSize shownSize_;
    ShownPixels pixels_;
};

} // namespace platform
