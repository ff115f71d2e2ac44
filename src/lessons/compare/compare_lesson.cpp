/*
 * Describes the lesson as one entry: its names, its key and a function that makes its window from
 * the context it is handed.
 */
#include "lessons/compare/compare_lesson.h"

#include "lessons/compare/compare_window.h"

#include <QCoreApplication>

namespace lessons::compare {

LessonEntry CompareLesson()
{
    // QT_TRANSLATE_NOOP only marks a text for translation; the entry holds it untranslated.
    return {
        "compare",
        QT_TRANSLATE_NOOP("Lessons", "Compare Qualities"),
        Qt::Key_F7,
        QT_TRANSLATE_NOOP("Lessons", "C&ompare Qualities…"),
        "Comparing qualities",
        [](const LessonContext& context) -> LessonWindow* {
            return new CompareWindow(context.state, context.owner, context.title);
        },
    };
}

} // namespace lessons::compare
