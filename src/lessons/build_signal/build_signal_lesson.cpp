/*
 * Describes the lesson as plain data with a factory, so no window exists until makeWindow is
 * called with a context.
 */
#include "lessons/build_signal/build_signal_lesson.h"

#include "lessons/build_signal/build_signal_window.h"

#include <QCoreApplication>

namespace lessons::build_signal {

LessonEntry BuildSignalLesson()
{
    // The title and menu text are stored untranslated; the macro only marks them for the
    // translation tools.
    return {
        "build_signal",
        QT_TRANSLATE_NOOP("Lessons", "Build the Signal"),
        Qt::Key_F5,
        QT_TRANSLATE_NOOP("Lessons", "B&uild the Signal…"),
        "Building the signal",
        [](const LessonContext& context) -> LessonWindow* {
            return new BuildSignalWindow(context.state, context.owner, context.title);
        },
    };
}

} // namespace lessons::build_signal
