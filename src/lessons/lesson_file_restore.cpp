/*
 * Carries an opened lesson into the shared state and the lessons' windows. RestoreLessonWindows
 * sets the quantisation first, then the contents of each window concerned, and opens or closes
 * windows last. MadeWindow finds a window that exists already, and Window is asked where one is
 * needed in any case.
 */
#include "lessons/lesson_file_restore.h"

#include "lessons/build_signal/build_signal_lesson.h"
#include "lessons/build_signal/build_signal_window.h"
#include "lessons/common/lesson_state.h"
#include "lessons/compare/compare_lesson.h"
#include "lessons/compare/compare_window.h"
#include "lessons/image_block/image_block_lesson.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/lesson_file_read.h"
#include "lessons/lesson_list.h"
#include "lessons/lesson_target.h"
#include "lessons/quantise/quantise_lesson.h"
#include "lessons/quantise/quantise_window.h"
#include "picture/colour_picture.h"

#include <QAction>

#include <algorithm>

namespace lessons {

namespace {

// A picture file's colour pixels are read again when a colour choice asks
// for them; a picture kept in the lesson file is taken in grey.
image_block::ImageBlockWindow::ColourRead ColourReadOf(const lesson_file::PictureSource& source)
{
    const auto* file = std::get_if<lesson_file::PictureFile>(&source);
    if (!file)
        return {};
    // The path is copied into the function, which may be called after the opened lesson is gone.
    return [path = file->path] { return picture::ReadColourImage(path); };
}

void RestoreImageBlock(image_block::ImageBlockWindow& window, const OpenedLesson& opened)
{
    const lesson_file::Lesson& lesson = opened.lesson;
    if (const auto* builtIn = std::get_if<lesson_file::BuiltInPicture>(&opened.source)) {
        window.ShowTestImage(builtIn->image);
    } else if (std::holds_alternative<lesson_file::BuiltInColourPicture>(opened.source)) {
        window.ShowColourTestImage();
    } else {
        window.ShowPicture(opened.picture, opened.pictureName, ColourReadOf(opened.source));
        // ShowPicture is not told the source, so it is set apart. CaptureImageBlock goes by it
        // when the lesson is saved again, and embeds the picture if there is none.
        window.SetSource(opened.source);
    }
    // The picture is already shown, as the block is chosen in it. The quality goes before the
    // steps, because a lesson may carry a table other than the one its quality gives.
    window.SetQuality(lesson.quality);
    window.SetSteps(lesson_file::StepsOf(lesson));
    window.ChooseColour(lesson.colour);
    window.ChooseBlock(lesson.block.col, lesson.block.row);
}

} // namespace

void RestoreLessonWindows(LessonList& lessons, LessonState& state, const OpenedLesson& opened)
{
    const lesson_file::Lesson& lesson = opened.lesson;
    // A lesson as made by default, to compare with: a value equal to its own calls for no new
    // window.
    const lesson_file::Lesson start;
    const auto listed = [&lesson](const LessonEntry& entry) {
        return std::find(lesson.windows.begin(), lesson.windows.end(), entry.id) != lesson.windows.end();
    };

    state.SetQuantisation(lesson.quantisation);
    state.SayChanged();
    const int quantiseKey = quantise::QuantiseLesson().key;
    // The cast holds because the key is that of the Quantise lesson itself; the casts below rest
    // on the same rule.
    if (auto* window = static_cast<quantise::QuantiseWindow*>(lessons.MadeWindow(quantiseKey)))
        window->SetQuantisation(lesson.quantisation);

    const int targetKey = build_signal::BuildSignalLesson().key;
    // A window made earlier is set even to the starting target, since it may still show another
    // one.
    if (lessons.MadeWindow(targetKey) || lesson.target != start.target)
        ChooseTarget(static_cast<build_signal::BuildSignalWindow&>(lessons.Window(targetKey)), lesson.target);

    const int imageKey = image_block::ImageBlockLesson().key;
    // As with the target: an existing window may hold another picture or block, so it is restored
    // even to the start.
    if (lessons.MadeWindow(imageKey) || !lesson_file::ImageBlockAtStart(lesson))
        RestoreImageBlock(static_cast<image_block::ImageBlockWindow&>(lessons.Window(imageKey)), opened);

    const int compareKey = compare::CompareLesson().key;
    if (lessons.MadeWindow(compareKey) || lesson.comparedQualities) {
        auto& window = static_cast<compare::CompareWindow&>(lessons.Window(compareKey));
        // A lesson without compared qualities puts a window that is already made back to the first
        // ones.
        const std::array<int, compare::kPanes> qualities = lesson.comparedQualities.value_or(compare::kFirstQualities);
        for (int pane = 0; pane < compare::kPanes; ++pane)
            window.SetQuality(pane, qualities.at(static_cast<std::size_t>(pane)));
    }

    for (const LessonEntry& entry : LessonEntries()) {
        // The trigger is queued, so it runs from the event loop after this function has returned
        // and the contents are in place. Closing happens at once, and a window neither listed nor
        // made is left unmade.
        if (listed(entry))
            QMetaObject::invokeMethod(lessons.Action(entry.key), &QAction::trigger, Qt::QueuedConnection);
        else if (LessonWindow* window = lessons.MadeWindow(entry.key))
            window->close();
    }
}

} // namespace lessons
