// An area the program draws on itself, whenever it needs painting.
#pragma once

#include <QWidget>

#include <functional>

class Canvas;

class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent = nullptr);

    int Width() const { return width(); }
    int Height() const { return height(); }
    // Asks for a repaint; any number of requests before it give one paint.
    void Invalidate() { update(); }
    // The canvas of the paint in progress; only valid inside OnPaint.
    Canvas& GetCanvas() const;

    std::function<void(PaintBox* sender)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas* canvas_ = nullptr;
};
