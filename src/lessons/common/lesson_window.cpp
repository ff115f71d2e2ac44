#include "lessons/common/lesson_window.h"

LessonWindow::LessonWindow(LessonState& state, QWidget* owner, const QString& title)
    : ExtraWindow(owner, title), state_(state)
{
    connect(&state, &LessonState::Changed, this, [this](LessonState::Changes what) { Refresh(what); });
}
