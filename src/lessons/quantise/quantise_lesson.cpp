/*
 * Registers the Quantise lesson: its id, texts and F6 key, and a function that makes a new window
 * from the context on each call; LessonList keeps that window.
 */
#include "lessons/quantise/quantise_lesson.h"

#include "lessons/quantise/quantise_window.h"

#include <QCoreApplication>

namespace lessons::quantise {

LessonEntry QuantiseLesson()
{
    return {
        "quantise",
        QT_TRANSLATE_NOOP("Lessons", "Quantise"),
        Qt::Key_F6,
        QT_TRANSLATE_NOOP("Lessons", "&Quantise…"),
        "What quantisation shows",
        [](const LessonContext& context) -> LessonWindow* {
            return new QuantiseWindow(context.state, context.owner, context.title);
        },
    };
}

} // namespace lessons::quantise
