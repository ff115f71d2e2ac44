// How a lesson is registered on the window side: its names, its key and how
// its window is made. Each lesson's folder gives one entry; the list of
// lessons puts them in order and offers each through one action.
#pragma once

#include "lessons/common/lesson_state.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace lessons {

class LessonWindow;

// What a lesson's window is made with.
struct LessonContext {
    LessonState& state;
    // The main window: the lesson's window opens beside it and goes with it.
    QWidget* owner;
    QString title;
    // The action that opens another lesson, by its key; null for none.
    std::function<QAction*(int key)> lessonAction;
};

struct LessonEntry {
    // Names the lesson to the program: its action and its window's objects.
    const char* id;
    // The window's title; this and the menu text are translated in the
    // context "Lessons".
    const char* title;
    // A function key, the lesson's shortcut in every window of the program.
    int key;
    // With "&" before the menu's shortcut letter, if it has one.
    const char* menuText;
    // The section of the help that explains the lesson.
    const char* helpAnchor;
    // A new window of the lesson, owned by context.owner.
    std::function<LessonWindow*(const LessonContext& context)> makeWindow;
};

} // namespace lessons
