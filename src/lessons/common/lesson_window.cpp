#include "lessons/common/lesson_window.h"

namespace lessons {

LessonWindow::LessonWindow(LessonState& state, QWidget* owner, const QString& title)
    : ExtraWindow(owner, title), state_(state)
{
    connect(&state, &LessonState::Changed, this, [this](LessonState::Changes what) { Refresh(what); });
}

void LessonWindow::Name(std::initializer_list<std::pair<QObject*, const char*>> parts)
{
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));
}

} // namespace lessons
