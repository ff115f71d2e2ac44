// Counts the paints of a widget, so that a benchmark can tell that the step it
// times was drawn.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

class Paints : public QObject {
public:
    explicit Paints(QWidget& watched) { watched.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
