// An area the program draws on itself, whenever it needs painting.
#pragma once

#include <QWidget>

class Canvas;

namespace platform {

class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    int Width() const { return width(); }
    int Height() const { return height(); }
    // Asks for a repaint; any number of requests before it give one paint.
    void Invalidate() { update(); }
    // The canvas of the paint in progress; only valid while Paint is raised.
    Canvas& GetCanvas() const;

signals:
    // Raised inside each paint, with the canvas ready to draw on.
    void Paint();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas* canvas_ = nullptr;
};

} // namespace platform
