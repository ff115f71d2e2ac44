#include "platform/application.h"
#include "form/form1.h"
#include "form/form_start_state.h"
#include "form/cli/lesson_file_command_line.h"
#include "form/lesson_file_actions.h"
#include "lesson_file/given_beside.h"
#include "lesson_file/lesson.h"
#include "lesson_file/lesson_file_error.h"
#include "lessons/lesson_file_read.h"
#include "text_commands/failure_text.h"
#include "lessons/lesson_start.h"
#include "cli/headless_run.h"
#include "lessons/command_lines/lesson_command_lines.h"
#include "text_commands/text_answer.h"
#include "lessons/image_block/cli/image_block_command_line.h"
#include "export/file_failure.h"
#include "picture/grey_picture.h"
#include "platform/headless_application.h"
#include "options/window_display.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <exception>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class EntryText {
    Q_DECLARE_TR_FUNCTIONS(Entry)
};

// Through stdio: the stream library's start-up would cost every window its
// memory, for two lines.
void SayOnStandardError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Byte for byte: a file name need not be text in any encoding.
std::vector<std::string> ArgumentList(int argc, char* argv[])
{
    return {argv, argv + argc};
}

} // namespace

// The picture of --image with where to begin.
struct PictureStart {
    block::GreyImage picture;
    QString name;
    std::string path;
    options::BlockPlace block;
    int quality = options::kDefaultQuality;
    std::optional<block::ChromaSampling> colour;
    block::Channel channel = block::Channel::Y;
};

// Reads the picture chosen, once the application exists: a picture such as an
// SVG with text needs Qt's fonts. Says why on standard error and gives nothing
// when it cannot be read or has no such block.
std::optional<PictureStart> ReadChosenPicture(const lessons::image_block::PictureChoice& chosen)
{
    try {
        PictureStart picture{picture::ReadGreyImage(chosen.path),
                             QFileInfo(QFile::decodeName(QByteArray::fromStdString(chosen.path))).fileName(),
                             chosen.path, chosen.block, chosen.quality, chosen.colour, chosen.channel};
        lessons::image_block::CheckBlockInside(picture.picture, chosen.block);
        return picture;
    } catch (const files::FileError& error) {
        std::fprintf(stderr, "%s: %s\n", DCT_PROGRAM_NAME, text_commands::FailureText(error.Failure()).c_str());
    } catch (const lessons::image_block::ImageRefusal& error) {
        std::fprintf(stderr, "%s: %s\n", DCT_PROGRAM_NAME, lessons::image_block::BlockOutsideText(error.Refusal()).c_str());
    }
    return std::nullopt;
}

// Reads the lesson file of --lesson whole, once the application exists, as
// its picture needs. Says why on standard error and gives nothing when it is
// refused.
std::optional<lessons::OpenedLesson> ReadChosenLesson(const std::string& path)
{
    try {
        return lessons::ReadLessonFile(path);
    } catch (const files::FileError& error) {
        std::fprintf(stderr, "%s: %s\n", DCT_PROGRAM_NAME, text_commands::FailureText(error.Failure()).c_str());
    } catch (const lesson_file::LessonFileError& error) {
        std::fprintf(stderr, "%s: %s\n", DCT_PROGRAM_NAME, text_commands::FailureText(error.Failure()).c_str());
    }
    return std::nullopt;
}

// A worksheet written from a lesson holds its Image Block part as the window
// would show it: the lesson's picture, block and steps while that window is
// open, unless --image chose another picture beside it.
void StudyLessonPicture(lessons::image_block::ImageBlockCommandLine& imageBlock, const lessons::OpenedLesson& opened)
{
    if (imageBlock.Picture() || !lessons::ImageBlockOpen(opened))
        return;
    const lesson_file::Lesson& lesson = opened.lesson;
    // In colour a picture file is read again in colour, as the window reads
    // it, and any other picture taken in colour as the window takes it.
    const auto* file = std::get_if<lesson_file::PictureFile>(&opened.source);
    if (lesson.colour && file)
        imageBlock.StudyInColour(file->path, lesson.block, lesson.quality, *lesson.colour);
    else if (lesson.colour)
        imageBlock.StudyGivenInColour(lessons::ColourPictureOf(opened), opened.pictureName.toStdString(), lesson.block,
                                      lesson.quality, *lesson.colour);
    else
        imageBlock.StudyGiven(opened.picture, opened.pictureName.toStdString(), lesson.block,
                              lesson_file::StepsOf(lesson));
}

int WinMain(int argc, char* argv[], const options::StartState& start,
            const std::optional<lessons::image_block::PictureChoice>& chosen, const std::optional<std::string>& lessonPath)
{
    platform::Application application(argc, argv);
    std::optional<PictureStart> picture;
    if (chosen && !(picture = ReadChosenPicture(*chosen)))
        return 2;
    std::optional<lessons::OpenedLesson> lesson;
    if (lessonPath && !(lesson = ReadChosenLesson(*lessonPath)))
        return 2;
    try {
        application.Initialize();
        application.CreateForm(Form1);
        new LessonFileActions(*Form1);
        if (lesson) {
            lessons::GiveBeside(*lesson, start);
            if (picture)
                lessons::GivePictureBeside(*lesson, std::move(picture->picture), picture->name, picture->path,
                                           picture->block.col, picture->block.row, picture->quality, picture->colour);
            RestoreLesson(*Form1, *lesson);
        } else {
            ApplyStartState(start, *Form1);
            if (picture)
                lessons::OpenImageBlock(*Form1->Lessons, std::move(picture->picture), picture->name, picture->path,
                                        {picture->block.col, picture->block.row, picture->quality, picture->colour,
                                         picture->channel});
        }
        application.Run();
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
    return 0;
}

int main(int argc, char* argv[])
{
    // The program's other half answers these before Qt is loaded; they are
    // answered here alike for a command line given to this half directly.
    commands::CommandLineReading reading =
        commands::ReadCommandLine(ArgumentList(argc, argv), lessons::AllLessonCommandLines());
    if (const std::optional<int> status = text_commands::AnswerWithoutQt(reading))
        return *status;
    commands::CommandLine& line = *reading.line;
    const std::optional<std::string>& lessonPath = line.Find<form::LessonFileCommandLine>()->LessonPath();
    if (!line.outputs.empty()) {
        if (lessonPath) {
            // Read whole, its picture too, by an application of its own; the
            // outputs then start from its row.
            const platform::HeadlessApplication reader(true, argc, argv);
            const std::optional<lessons::OpenedLesson> lesson = ReadChosenLesson(*lessonPath);
            if (!lesson)
                return 2;
            line.start = lesson_file::StartOf(lesson->lesson, line.start);
            StudyLessonPicture(*line.Find<lessons::image_block::ImageBlockCommandLine>(), *lesson);
        }
        return cli::RunHeadless(line, argc, argv);
    }
    const std::optional<lessons::image_block::PictureChoice> chosen = line.Find<lessons::image_block::ImageBlockCommandLine>()->Picture();
    if (!options::WindowCanOpen(line.platformAsked, std::getenv)) {
        // A bad picture is a bad command line whether or not there is a
        // display: without one it is read under an application of its own.
        if (chosen || lessonPath) {
            const platform::HeadlessApplication reader(true, argc, argv);
            if ((chosen && !ReadChosenPicture(*chosen)) || (lessonPath && !ReadChosenLesson(*lessonPath)))
                return 2;
        }
        SayOnStandardError(QString(DCT_PROGRAM_NAME) + ": " +
                           EntryText::tr("cannot open the window: no display, as neither DISPLAY nor WAYLAND_DISPLAY "
                                         "is set (--print, --coefficients and --plot need none)"));
        return 1;
    }
    return WinMain(argc, argv, line.start, chosen, lessonPath);
}
