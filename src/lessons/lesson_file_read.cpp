/*
 * Turns the path of a lesson file into an OpenedLesson, or throws at the first failure. The text
 * is read, parsed and checked field by field; then ReadPicture fills in the picture, its name and
 * its source, and checks the block against the picture's size. ColourPictureOf works from the
 * source left there, because the opened lesson keeps its pixels in grey.
 */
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
#include "picture/colour_picture.h"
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

// The refusal names the lesson file by its absolute path. picture carries the failure met in
// reading the picture, and stays empty when the lesson's text, a field or the block is refused.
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
    const bool builtIn = std::holds_alternative<BuiltInPicture>(source) ||
                         std::holds_alternative<BuiltInColourPicture>(source);
    // A picture embedded in the lesson is reported under the file field too, as it is not built
    // in.
    const std::string field = std::string(field::kPicture) + "." + (builtIn ? field::kBuiltIn : field::kFile);
    try {
        // What a read failure is reported against: the field for a built-in picture, otherwise the
        // file's path or the embedded name.
        std::string named = field;
        if (const auto* test = std::get_if<BuiltInPicture>(&source)) {
            opened.picture = image_block::ImageBlockWindow::TestPicture(test->image);
            const std::string_view name = block::TestImageName(test->image);
            opened.pictureName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            opened.source = source;
        } else if (std::holds_alternative<BuiltInColourPicture>(source)) {
            opened.picture = block::GreyOfColour(image_block::ImageBlockWindow::ColourTestPicture());
            opened.pictureName = QString::fromUtf8(kColourStrokesWord.data(), static_cast<qsizetype>(kColourStrokesWord.size()));
            opened.source = source;
        } else if (const auto* file = std::get_if<PictureFile>(&source)) {
            named = PicturePathOf(path, file->path);
            opened.picture = picture::ReadGreyImage(named);
            opened.pictureName = FileNameOf(named);
            // Kept as an absolute name, so that ColourPictureOf can read the file again even if
            // the current directory has changed.
            opened.source = PictureFile{files::AbsoluteName(named)};
        } else {
            // The last kind left: std::get would throw std::bad_variant_access for a source not
            // handled here.
            const auto& embedded = std::get<EmbeddedPicture>(source);
            named = embedded.name;
            opened.picture = picture::GreyImageOfBytes(embedded.bytes, named);
            opened.pictureName = FileNameOf(named);
            opened.source = source;
        }
        // Raised inside the try, so a picture without pixels is refused in the same way as one
        // that cannot be decoded.
        if (opened.picture.Pixels.empty())
            files::ThrowReadError(named, files::FileReason::NoPixels);
    } catch (const files::FileError& error) {
        // The failure becomes a refusal of the lesson, with the cause kept inside it, so the
        // caller learns both which lesson and which picture.
        Refuse(path, {field, "not a picture that can be read"}, error.Failure());
    }
    const options::BlockPlace place = opened.lesson.block;
    const int across = block::BlocksAcross(opened.picture);
    const int down = block::BlocksDown(opened.picture);
    // Blocks count from 0: a picture 40 blocks across takes columns 0 to 39. This has to wait for
    // the picture, whose size the lesson's fields alone do not give.
    if (place.col >= across || place.row >= down)
        Refuse(path, {field::kBlock, "outside the picture, which has " + std::to_string(across) + " x " +
                                         std::to_string(down) + " blocks"});
}

} // namespace

block::ColourImage ColourPictureOf(const OpenedLesson& opened)
{
    if (std::holds_alternative<lesson_file::BuiltInColourPicture>(opened.source))
        return image_block::ImageBlockWindow::ColourTestPicture();
    if (const auto* file = std::get_if<lesson_file::PictureFile>(&opened.source))
        return picture::ReadColourImage(file->path);
    return block::ColourOfGrey(opened.picture);
}

std::vector<std::string> LessonIds()
{
    std::vector<std::string> ids;
    for (const LessonEntry& entry : LessonEntries())
        ids.emplace_back(entry.id);
    return ids;
}

OpenedLesson ReadLessonFile(const std::string& path)
{
    // The limit allows four characters for every three bytes of the largest picture, as base64
    // needs, and 1 MiB more for the other fields.
    const std::string text = files::ReadRegularFile(path, kLargestLessonFile);
    const platform::JsonReading json = platform::ReadJson(text);
    // The empty field name marks a fault of the whole text, not of one field.
    if (!json.document)
        Refuse(path, {{}, "not JSON: " + json.fault});
    lesson_file::LessonReading reading = lesson_file::ReadLesson(*json.document, LessonIds());
    // Relies on ReadLesson giving a refusal whenever it gives no lesson.
    if (!reading.lesson)
        Refuse(path, *reading.refusal);
    // The three empty members are filled by ReadPicture. If it throws, the half-filled lesson is
    // dropped and never reaches the caller.
    OpenedLesson opened{std::move(*reading.lesson), {}, {}, {}};
    ReadPicture(path, opened);
    return opened;
}

} // namespace lessons
