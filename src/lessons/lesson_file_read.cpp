#include "lessons/lesson_file_read.h"

#include "block/block_grid.h"
#include "export/file_failure.h"
#include "export/file_read.h"
#include "lesson_file/lesson_file_error.h"
#include "lesson_file/lesson_read.h"
#include "lesson_file/lesson_words.h"
#include "lesson_file/picture_place.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/lesson_list.h"
#include "picture/grey_picture.h"
#include "picture/picture_file.h"
#include "platform/lesson_json.h"

#include <QFile>
#include <QFileInfo>

namespace lessons {

namespace {

using lesson_file::LessonFileError;
using lesson_file::LessonRefusal;

// Room for the largest picture a lesson may carry, in base64.
constexpr std::size_t kLargestLessonFile = picture::kLargestPictureFile / 3 * 4 + 1024 * 1024;

[[noreturn]] void Refuse(const std::string& path, LessonRefusal refusal,
                         std::optional<files::FileFailure> picture = std::nullopt)
{
    throw LessonFileError({files::AbsoluteName(path), std::move(refusal), std::move(picture)});
}

QString FileNameOf(const std::string& path)
{
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

// The picture the lesson names, read as the Image Block window reads one.
void ReadPicture(const std::string& path, OpenedLesson& opened)
{
    using namespace lesson_file;
    const PictureSource& source = opened.lesson.picture;
    const std::string field = std::string(field::kPicture) + "." +
                              (std::holds_alternative<BuiltInPicture>(source) ? field::kBuiltIn : field::kFile);
    try {
        std::string named = field;
        if (const auto* builtIn = std::get_if<BuiltInPicture>(&source)) {
            opened.picture = image_block::ImageBlockWindow::TestPicture(builtIn->image);
            opened.source = source;
        } else if (const auto* file = std::get_if<PictureFile>(&source)) {
            named = PicturePathOf(path, file->path);
            opened.picture = picture::ReadGreyImage(named);
            opened.pictureName = FileNameOf(named);
            opened.source = PictureFile{files::AbsoluteName(named)};
        } else {
            const auto& embedded = std::get<EmbeddedPicture>(source);
            named = embedded.name;
            opened.picture = picture::GreyImageOfBytes(embedded.bytes, named);
            opened.pictureName = FileNameOf(named);
            opened.source = source;
        }
        if (opened.picture.Pixels.empty())
            files::ThrowReadError(named, files::FileReason::NoPixels);
    } catch (const files::FileError& error) {
        Refuse(path, {field, "not a picture that can be read"}, error.Failure());
    }
    const options::BlockPlace place = opened.lesson.block;
    const int across = block::BlocksAcross(opened.picture);
    const int down = block::BlocksDown(opened.picture);
    if (place.col >= across || place.row >= down)
        Refuse(path, {field::kBlock, "outside the picture, which has " + std::to_string(across) + " x " +
                                         std::to_string(down) + " blocks"});
}

} // namespace

std::vector<std::string> LessonIds()
{
    std::vector<std::string> ids;
    for (const LessonEntry& entry : LessonEntries())
        ids.emplace_back(entry.id);
    return ids;
}

OpenedLesson ReadLessonFile(const std::string& path)
{
    const std::string text = files::ReadRegularFile(path, kLargestLessonFile);
    const platform::JsonReading json = platform::ReadJson(text);
    if (!json.document)
        Refuse(path, {{}, "not JSON: " + json.fault});
    lesson_file::LessonReading reading = lesson_file::ReadLesson(*json.document, LessonIds());
    if (!reading.lesson)
        Refuse(path, *reading.refusal);
    OpenedLesson opened{std::move(*reading.lesson), {}, {}, {}};
    ReadPicture(path, opened);
    return opened;
}

} // namespace lessons
