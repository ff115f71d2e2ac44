/*
 * Fills the LessonEntry for the Image Block window: its texts, marked here for translation but not
 * yet translated, its F4 key and a function that makes the window.
 */
#include "lessons/image_block/image_block_lesson.h"

#include "lessons/image_block/image_block_window.h"

#include <QCoreApplication>

namespace lessons::image_block {

LessonEntry ImageBlockLesson()
{
    return {
        "image_block",
        QT_TRANSLATE_NOOP("Lessons", "Image Block"),
        Qt::Key_F4,
        QT_TRANSLATE_NOOP("Lessons", "&Image Block…"),
        "The Image Block window",
        [](const LessonContext& context) -> LessonWindow* {
            return new ImageBlockWindow(context.state, context.owner, context.title);
        },
    };
}

} // namespace lessons::image_block
