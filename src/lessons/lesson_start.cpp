#include "lessons/lesson_start.h"

#include "lessons/image_block/image_block_lesson.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/lesson_list.h"
#include "lessons/quantise/quantise_lesson.h"

#include <QAction>

namespace lessons {

void OpenQuantised(LessonList& lessons, LessonState& state, const dct::Quantisation& quantisation)
{
    state.SetQuantisation(quantisation);
    state.SayChanged();
    lessons.Open(quantise::QuantiseLesson().key);
}

void OpenImageBlock(LessonList& lessons, block::GreyImage picture, const QString& name, int col, int row, int quality)
{
    const int key = image_block::ImageBlockLesson().key;
    auto& window = static_cast<image_block::ImageBlockWindow&>(lessons.Window(key));
    window.ShowPicture(std::move(picture), name);
    window.SetQuality(quality);
    window.ChooseBlock(col, row);
    QMetaObject::invokeMethod(lessons.Action(key), &QAction::trigger, Qt::QueuedConnection);
}

} // namespace lessons
