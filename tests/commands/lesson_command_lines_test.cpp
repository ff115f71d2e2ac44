// The real lessons' halves of the command line, read as a program without Qt
// would read them: this test links no Qt (its CMakeLists checks that).
#include "lessons/command_lines/lesson_command_lines.h"
#include "form/cli/lesson_file_command_line.h"
#include "lessons/image_block/cli/image_block_command_line.h"

#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the arguments with the command lines of all the real lessons, after a program name in the
// place argv has it.
commands::CommandLineReading Read(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "dct-teacher");
    return commands::ReadCommandLine(arguments, lessons::AllLessonCommandLines());
}

// Without a picture on the line, --quality belongs to the row of samples: it must land in the
// start's quantisation, and the block lesson must report no picture. The outputs keep the order
// given, and only the plot needs pictures.
TEST(LessonCommandLines, RowOutputsSayWhichNeedPictures)
{
    const commands::CommandLineReading reading =
        Read({"--samples", "1,2,3,4,5,6,7,8", "--plot", "a.svg", "--dft", "--print", "-", "--quality", "20"});
    ASSERT_TRUE(reading.line.has_value());
    std::vector<std::pair<std::string, bool>> outputs;
    for (const auto& output : reading.line->outputs)
        outputs.emplace_back(output->Target(), output->NeedsPictures());
    EXPECT_EQ(outputs, (std::vector<std::pair<std::string, bool>>{{"a.svg", true}, {"-", false}, {"-", false}}));
    EXPECT_TRUE(std::holds_alternative<dct::QualityQuantisation>(reading.line->start.quantisation));
    EXPECT_EQ(reading.line->Find<lessons::image_block::ImageBlockCommandLine>()->Picture(), std::nullopt);
}

// The counterpart of the test above. Once --image is given, the quality goes to the picture choice
// and the start stays without quantisation, even though --quality comes before --image here.
TEST(LessonCommandLines, WithAPictureTheQualityIsTheBlockLessons)
{
    const commands::CommandLineReading reading = Read({"--figures", "--quality", "90", "--image", "p.png"});
    ASSERT_TRUE(reading.line.has_value());
    EXPECT_TRUE(std::holds_alternative<dct::NoQuantisation>(reading.line->start.quantisation));
    const std::optional<lessons::image_block::PictureChoice> picture = reading.line->Find<lessons::image_block::ImageBlockCommandLine>()->Picture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->path, "p.png");
    EXPECT_EQ(picture->quality, 90);
    // No block was asked for, so the choice starts at column 0.
    EXPECT_EQ(picture->block.col, 0);
    ASSERT_EQ(reading.line->outputs.size(), 1U);
    EXPECT_TRUE(reading.line->outputs.front()->NeedsPictures());
}

} // namespace

// A bare argument ending in the lesson suffix must act exactly like --lesson with that path. The
// path comes back as typed, capitals and space included, and other options such as --count still
// apply.
TEST(LessonCommandLines, ALessonFileNamedAloneIsTheLesson)
{
    // As a desktop hands over the file a double click opened, in any case of its suffix.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"Class One.DCT-LESSON", "--count", "2"},
                                                      {"--lesson", "Class One.DCT-LESSON", "--count", "2"}}) {
        const commands::CommandLineReading reading = Read(arguments);
        ASSERT_TRUE(reading.line.has_value());
        EXPECT_EQ(reading.line->Find<form::LessonFileCommandLine>()->LessonPath(), "Class One.DCT-LESSON");
        EXPECT_EQ(reading.line->start.count, 2);
    }
    // The bare name and --lesson count as one option, so two files are a repeat whichever way they
    // are written.
    for (const std::vector<std::string>& twice : {std::vector<std::string>{"a.dct-lesson", "b.dct-lesson"},
                                                  {"a.dct-lesson", "--lesson", "b.dct-lesson"}})
        EXPECT_EQ(Read(twice).fault->kind, commands::CommandLineFault::Kind::GivenTwice);
    // The suffix must come last and have a name before it; otherwise the argument is refused like
    // any stray word.
    for (const char* other : {"a.dct-lesson.txt", ".dct-lesson", "lesson"})
        EXPECT_EQ(Read({other}).fault->kind, commands::CommandLineFault::Kind::UnexpectedArgument) << other;
}
