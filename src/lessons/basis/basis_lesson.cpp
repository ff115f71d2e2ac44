/*
 * Makes the lesson's entry: its id, texts, F2 key and a function that builds the window when
 * called and ties its Quantise signal to the F6 action.
 */
#include "lessons/basis/basis_lesson.h"

#include "lessons/basis/basis_window.h"

#include <QAction>
#include <QCoreApplication>

namespace lessons::basis {

LessonEntry BasisLesson()
{
    // QT_TRANSLATE_NOOP only marks these texts; the entry holds them untranslated.
    return {
        "basis",
        QT_TRANSLATE_NOOP("Lessons", "Basis Functions"),
        Qt::Key_F2,
        QT_TRANSLATE_NOOP("Lessons", "&Basis Functions"),
        "Samples and coefficients",
        [](const LessonContext& context) -> LessonWindow* {
            auto* window = new BasisWindow(context.state, context.owner, context.title);
            // Its Quantise button is the Quantise lesson's action.
            if (QAction* quantise = context.lessonAction(Qt::Key_F6))
                QObject::connect(window, &BasisWindow::QuantiseAsked, quantise, &QAction::trigger);
            return window;
        },
    };
}

} // namespace lessons::basis
