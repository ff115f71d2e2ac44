/*
 * Puts lessons into a requested start state, by two routes. The Open functions act on live
 * windows: they make the window, set it up and queue its action, so that it is shown only when the
 * event loop runs. The Give functions only edit an OpenedLesson, replacing its values and adding
 * the ids of windows to be opened.
 */
#include "lessons/lesson_start.h"

#include "lessons/image_block/image_block_lesson.h"
#include "lessons/image_block/image_block_window.h"
#include "export/file_failure.h"
#include "lesson_file/given_beside.h"
#include "lessons/lesson_file_read.h"
#include "lessons/lesson_list.h"
#include "lessons/quantise/quantise_lesson.h"
#include "picture/colour_picture.h"

#include <QAction>

#include <algorithm>

namespace lessons {

void OpenQuantised(LessonList& lessons, LessonState& state, const dct::Quantisation& quantisation)
{
    // The state is set before Window may make the Quantise window, whose constructor reads the
    // row's quantisation from it.
    state.SetQuantisation(quantisation);
    state.SayChanged();
    const int key = quantise::QuantiseLesson().key;
    lessons.Window(key);
    // Shown once the event loop runs, after the main window: the window asked
    // for opens in front of it.
    QMetaObject::invokeMethod(lessons.Action(key), &QAction::trigger, Qt::QueuedConnection);
}

void OpenImageBlock(LessonList& lessons, block::GreyImage picture, const QString& name, const std::string& path,
                    const ImageBlockStart& start)
{
    const int key = image_block::ImageBlockLesson().key;
    auto& window = static_cast<image_block::ImageBlockWindow&>(lessons.Window(key));
    // The reader holds its own copy of path, since it can be called after this function has
    // returned.
    window.ShowPicture(std::move(picture), name, [path] { return picture::ReadColourImage(path); });
    window.SetQuality(start.quality);
    window.ChooseColour(start.colour);
    window.ChooseChannel(start.channel);
    // A block of Cb or Cr stands for the Y blocks of its MCU; the first of them is chosen.
    const block::SharedPixels mcu =
        start.colour && start.channel != block::Channel::Y ? block::SharedBy(*start.colour) : block::SharedPixels{};
    // With Across and Down both 2, the chroma block (3, 1) becomes the Y block (6, 2).
    window.ChooseBlock(start.col * mcu.Across, start.row * mcu.Down);
    QMetaObject::invokeMethod(lessons.Action(key), &QAction::trigger, Qt::QueuedConnection);
}

namespace {

// Adds the id unless it is there, so a window the file already lists is not listed twice.
void OpenWith(OpenedLesson& opened, const char* id)
{
    std::vector<std::string>& windows = opened.lesson.windows;
    if (std::find(windows.begin(), windows.end(), id) == windows.end())
        windows.emplace_back(id);
}

} // namespace

void GiveBeside(OpenedLesson& opened, const options::StartState& start)
{
    // Without a quantisation in start, the list of windows stays as the file has it.
    opened.lesson = lesson_file::WithGiven(std::move(opened.lesson), start);
    if (!std::holds_alternative<dct::NoQuantisation>(start.quantisation))
        OpenWith(opened, quantise::QuantiseLesson().id);
}

void GivePictureBeside(OpenedLesson& opened, block::GreyImage picture, const QString& name, const std::string& path,
                       int col, int row, int quality, std::optional<block::ChromaSampling> colour)
{
    lesson_file::Lesson& lesson = opened.lesson;
    opened.picture = std::move(picture);
    opened.pictureName = name;
    opened.source = lesson_file::PictureFile{files::AbsoluteName(path)};
    lesson.picture = opened.source;
    lesson.block = {col, row};
    lesson.quality = quality;
    // A table from the file would otherwise stand beside the new quality; without it the quality's
    // own table holds.
    lesson.table.reset();
    lesson.colour = colour;
    OpenWith(opened, image_block::ImageBlockLesson().id);
}

bool ImageBlockOpen(const OpenedLesson& opened)
{
    const std::vector<std::string>& windows = opened.lesson.windows;
    return std::find(windows.begin(), windows.end(), image_block::ImageBlockLesson().id) != windows.end();
}

} // namespace lessons
