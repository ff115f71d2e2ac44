// The command line's own texts as the half of the program without Qt makes
// them: laid out as the help always was, and the user's bytes shown as the
// window's toolkit would show them.
#include "text_commands/option_lines.h"
#include "text_commands/text_answer.h"
#include "text_commands/utf8_text.h"
#include "text_commands/window_program.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using commands::OptionRule;

// Gives the answer Qt would give, as the reference for ShownAsUtf8. QString::fromUtf8 puts U+FFFD
// in place of what it cannot decode, and toUtf8 writes that out as three bytes. The length travels
// with the string, so zero bytes inside it survive.
std::string Decoded(const std::string& bytes)
{
    return QString::fromUtf8(QByteArray::fromStdString(bytes)).toUtf8().toStdString();
}

// The names column is as wide as "--size <WxH>", 12 characters. For --size, 62 letters and " c"
// make 64, one too many for the first line, so the c moves down. There "c " and 62 letters fill
// the 64 exactly, and the d needs a third line.
TEST(OptionLinesTest, NamesAColumnAsWideAsTheLongestAndWrapsTheFirstLineByColumn79)
{
    // The descriptions start at 2 + 12 + 2 = 16: 63 characters fit on the
    // first line, 64 on those after it.
    const std::string first(62, 'a');
    const std::string later(62, 'b');
    const std::vector<OptionRule> rules{
        {.names = {"h", "help"}, .help = "Help."},
        {.names = {"size"}, .help = first + " c " + later + " d", .valueName = "WxH"},
        {.names = {"x"}, .help = first + " " + later},
    };
    const std::string indent(16, ' ');
    EXPECT_EQ(text_commands::OptionLines(rules), "  -h, --help    Help.\n"
                                                 "  --size <WxH>  " + first + "\n" +
                                                 indent + "c " + later + "\n" +
                                                 indent + "d\n"
                                                 "  -x            " + first + "\n" +
                                                 indent + later + "\n");
}

TEST(ShownAsUtf8Test, ReplacesEachByteThatBeginsNoSequenceAsQtDecodesIt)
{
    // Beside whole characters these hold sequences cut short, overlong forms, surrogates and
    // values past U+10FFFF, with the last valid code points just before those limits. How many
    // replacement characters a broken sequence yields matters as much as where they stand.
    const char* const cases[] = {
        "", "plain", "caf\xC3\xA9", "\xFF", "\xE2\x82", "\xE2\x82x", "\xC0\xAF", "\xC1\xBF", "\xED\xA0\x80",
        "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\x80\x80", "\xF0\x9F\x98",
        "\xF0\x9F\x98\x80", "a\xC3", "\xF8\x88\x80\x80\x80", "\xE0\x80\xAF", "\xE0\xA0", "\xEF\xBF\xBE",
        "\xF0\x90\x28\xBC", "\xE2\x28\xA1",
    };
    for (const char* bytes : cases)
        EXPECT_EQ(text_commands::ShownAsUtf8(bytes), Decoded(bytes)) << bytes;

    // Strings of the bytes where UTF-8's rules change, in every order.
    const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                   0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    // The fixed seed repeats the same strings from run to run, so a failure can be reproduced.
    std::mt19937 random(26);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(edges) - 1);
    std::uniform_int_distribution<int> length(0, 9);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes;
        for (int n = length(random); n > 0; --n)
            bytes += static_cast<char>(edges[pick(random)]);
        // Stops at the first difference and prints the string in hex, since its bytes may not be
        // printable.
        ASSERT_EQ(text_commands::ShownAsUtf8(bytes), Decoded(bytes)) << QByteArray::fromStdString(bytes).toHex().data();
    }
}

// A lesson that took an option only Qt can follow, and a text output that
// counts how often it is written.
class QtOnlyLesson : public commands::LessonCommandLine {
public:
    std::vector<OptionRule> Options() const override { return {}; }
    void Take(const commands::GivenOption&, const commands::GivenOptions&, commands::Taken&) override {}
    // This answer alone is what must turn AnswerWithoutQt away; the lesson has no options and
    // takes nothing.
    bool FollowedWithoutQt() const override { return false; }
};

class CountedText : public commands::Output {
public:
    // Holds a reference to the caller's counter, which must outlive the output.
    explicit CountedText(int& written) : written_(written) {}
    bool NeedsPictures() const override { return false; }
    std::string Target() const override { return "-"; }
    std::string Content(const commands::RunInputs&) override
    {
        ++written_;
        return {};
    }

private:
    int& written_;
};

TEST(AnswerWithoutQtTest, LeavesToQtATextOutputWhoseLessonTookWhatOnlyQtFollows)
{
    int written = 0;
    // An empty command line and no fault, built by hand so that no option reading is involved.
    commands::CommandLineReading reading{commands::CommandLine{}, std::nullopt};
    reading.line->outputs.push_back(std::make_shared<CountedText>(written));
    // 0 is the exit code of a text written without Qt, and the content is made exactly once.
    EXPECT_EQ(text_commands::AnswerWithoutQt(reading), 0);
    EXPECT_EQ(written, 1);

    reading.line->lessons.push_back(std::make_unique<QtOnlyLesson>());
    // No exit code means the run is left to Qt. The count must still be 1: the decision has to
    // come before any content is made, or the text could be written twice.
    EXPECT_EQ(text_commands::AnswerWithoutQt(reading), std::nullopt);
    EXPECT_EQ(written, 1);
}

// The order of the places is the order of the search. The second path keeps its ".." as it is, so
// the function works on the text of the path.
TEST(WindowProgramTest, IsLookedForBesideThisProgramThenInThePackagesFolder)
{
    const std::vector<std::string> places = text_commands::WindowProgramPlaces("/usr/bin/dct-teacher");
    ASSERT_EQ(places.size(), 2U);
    EXPECT_EQ(places[0], "/usr/bin/dct-teacher-window");
    EXPECT_EQ(places[1], "/usr/bin/../libexec/dct-teacher/dct-teacher-window");
}

} // namespace
