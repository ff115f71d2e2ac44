/*
 * Describes the lesson for registration: its identifier, titles marked for translation, the key
 * F3, and a function that makes a new window from the context's state, owner and title.
 */
#include "lessons/dct_dft/dct_dft_lesson.h"

#include "lessons/dct_dft/dct_dft_window.h"

#include <QCoreApplication>

namespace lessons::dct_dft {

LessonEntry DctDftLesson()
{
    return {
        "dct_dft",
        QT_TRANSLATE_NOOP("Lessons", "DCT and DFT"),
        Qt::Key_F3,
        QT_TRANSLATE_NOOP("Lessons", "&DCT and DFT"),
        "The DCT beside the DFT: why JPEG uses the cosine",
        [](const LessonContext& context) -> LessonWindow* {
            return new DctDftWindow(context.state, context.owner, context.title);
        },
    };
}

} // namespace lessons::dct_dft
