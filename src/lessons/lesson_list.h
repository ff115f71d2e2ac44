// Every lesson of the program, once: each is offered through one action (its
// key, its menu text) wherever lessons are offered, in one order, the order
// of their keys, F2 to F7. Beside them the help, on F1. The list opens each
// window once, beside the main window, and brings it back when asked again.
#pragma once

#include "lessons/common/lesson_entry.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QWidget;

namespace lessons {

class ExtraWindow;
class LessonWindow;
namespace help {
class HelpWindow;
} // namespace help

// The lessons in the order every place offers them.
std::vector<LessonEntry> LessonEntries();

class LessonList : public QObject {
    Q_OBJECT

public:
    // owner is the main window: the windows open beside it and go with it,
    // and its keys are the actions' from the start.
    LessonList(LessonState& state, QWidget& owner);

    // One for each lesson, in the list's order.
    const std::vector<QAction*>& Actions() const { return actions_; }
    QAction* HelpAction() const { return help_; }
    // The lesson's action by its key; null if no lesson has it.
    QAction* Action(int key) const;

    // The lesson's window, made the first time. Open shows it beside the others.
    LessonWindow& Window(int key);
    void Open(int key);
    // The window if it was made; null before.
    LessonWindow* MadeWindow(int key) const;

    // Actions that every window of the program takes, those made later too,
    // as it takes the lessons' keys; every window then takes drops, for the
    // lesson files dropped on it.
    void OfferToEveryWindow(const QList<QAction*>& actions);

private:
    struct Lesson {
        LessonEntry entry;
        QPointer<LessonWindow> window;
    };

    Lesson& Find(int key);
    void ShowHelp();
    // Every window of the program answers every lesson's key and the help's.
    void OfferTo(QWidget& window) const;

    LessonState& state_;
    QWidget& owner_;
    std::vector<Lesson> lessons_;
    std::vector<QAction*> actions_;
    QAction* help_;
    QPointer<help::HelpWindow> helpWindow_;
    QList<QAction*> everyWindowActions_;
};

} // namespace lessons
