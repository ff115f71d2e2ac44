/*
 * Gathers the state of the row and the windows into a Lesson, and writes a Lesson to a file.
 * CaptureLesson reads windows that exist and makes none; SaveLessonFile then settles how a picture
 * file is carried, inside the lesson or by name, before the text is written. Between the two calls
 * the lesson is a plain value, no longer tied to the windows.
 */
#include "lessons/lesson_file_save.h"

#include "dct/jpeg_quality.h"
#include "export/file_read.h"
#include "export/file_replace.h"
#include "lesson_file/lesson_write.h"
#include "lesson_file/picture_place.h"
#include "lessons/build_signal/build_signal_lesson.h"
#include "lessons/build_signal/build_signal_window.h"
#include "lessons/common/example_names.h"
#include "lessons/common/lesson_state.h"
#include "lessons/compare/compare_lesson.h"
#include "lessons/compare/compare_window.h"
#include "lessons/image_block/image_block_lesson.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/lesson_list.h"
#include "lessons/lesson_target.h"
#include "picture/grey_picture.h"
#include "picture/picture_file.h"
#include "platform/lesson_json.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

namespace lessons {

namespace {

using lesson_file::Lesson;

lesson_file::SampleRow WholeSamples(const dct::SampleBlock& samples)
{
    // The fields hold whole numbers of the 32-bit range, and so do targets.
    lesson_file::SampleRow row{};
    // The cast drops any fraction, so 12.7 would become 12.
    std::transform(samples.begin(), samples.end(), row.begin(),
                   [](double sample) { return static_cast<std::int32_t>(sample); });
    return row;
}

void CaptureImageBlock(const image_block::ImageBlockWindow& window, Lesson& lesson)
{
    // A window without a source has its pixels saved in the lesson itself as a PNG, which loses
    // nothing of the grey values.
    if (window.Source())
        lesson.picture = *window.Source();
    else
        lesson.picture = lesson_file::EmbeddedPicture{
            QFile::encodeName(window.PictureName() + ".png").toStdString(), picture::GreyPngBytes(window.Picture())};
    lesson.block = {window.ChosenCol(), window.ChosenRow()};
    lesson.quality = window.CurrentQuality();
    // The table is stored just where it differs from the one the quality gives; otherwise the
    // quality stands for it. lesson.quality must therefore be set before this test.
    if (window.Steps() != dct::ScaledLuminanceTable(lesson.quality))
        lesson.table = window.Steps();
    lesson.colour = window.Colour();
}

} // namespace

Lesson CaptureLesson(const LessonList& lessons, const LessonState& state)
{
    Lesson lesson;
    const DctModel& model = state.Model();
    lesson.samples = WholeSamples(model.Samples);
    lesson.count = model.CoefficientCount;
    lesson.showAll = state.ShowAll();
    lesson.quantisation = state.RowQuantisation();
    // A window that was never made leaves its part of the lesson at the defaults, which
    // RestoreLessonWindows takes as the start. The same goes for the two windows below.
    if (const auto* window = static_cast<const build_signal::BuildSignalWindow*>(
            lessons.MadeWindow(build_signal::BuildSignalLesson().key)))
        lesson.target = TargetOf(*window, WholeSamples(window->Exercise().Samples));
    if (const auto* window = static_cast<const image_block::ImageBlockWindow*>(
            lessons.MadeWindow(image_block::ImageBlockLesson().key)))
        CaptureImageBlock(*window, lesson);
    if (const auto* window =
            static_cast<const compare::CompareWindow*>(lessons.MadeWindow(compare::CompareLesson().key))) {
        const auto qualities = window->Qualities();
        // The optional must hold an array before the qualities can be copied into it.
        lesson.comparedQualities.emplace();
        std::copy(qualities.begin(), qualities.end(), lesson.comparedQualities->begin());
    }
    for (const LessonEntry& entry : LessonEntries()) {
        // A window that was made and then closed still had its contents captured above, but is not
        // listed as open.
        if (const LessonWindow* window = lessons.MadeWindow(entry.key); window && window->isVisible())
            lesson.windows.emplace_back(entry.id);
    }
    return lesson;
}

void SaveLessonFile(const std::string& path, Lesson lesson, bool embedPicture)
{
    // Built-in and embedded pictures are written as they are, whatever embedPicture says.
    if (const auto* file = std::get_if<lesson_file::PictureFile>(&lesson.picture)) {
        // file points into lesson.picture, so the new value is built in full from it before the
        // assignment replaces what it points to. Embedding takes the file's bytes unchanged, up to
        // the size that the reading limit for lesson files is reckoned from.
        if (embedPicture)
            lesson.picture = lesson_file::EmbeddedPicture{
                std::filesystem::path(file->path).filename().string(),
                files::ReadRegularFile(file->path, picture::kLargestPictureFile)};
        else
            lesson.picture = lesson_file::PictureFile{lesson_file::PictureNameInLesson(path, file->path)};
    }
    // The picture has been read and the whole text made before the file is touched, so a failure
    // up to here leaves an earlier lesson at that path as it was.
    files::ReplaceFileContent(path, platform::JsonText(lesson_file::WriteLesson(lesson)));
}

} // namespace lessons
