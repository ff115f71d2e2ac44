/*
 * Builds the help, the version line and the refusal of a command line, each as a complete text
 * that ends in a newline. HelpText gets its option lists from the command tables and has
 * OptionLines lay them out. RefusalText puts the program's name before the sentence from FaultText
 * and the pointer to --help after it.
 */
#include "text_commands/help_text.h"

#include "lessons/command_lines/lesson_command_lines.h"
#include "text_commands/option_lines.h"
#include "text_commands/utf8_text.h"

namespace text_commands {

namespace {

// The build has to define this macro, and DCT_PROGRAM_VERSION used below, as text.
constexpr const char* kProgram = DCT_PROGRAM_NAME;

std::string FaultText(const commands::CommandLineFault& fault)
{
    using Kind = commands::CommandLineFault::Kind;
    // The parts of the fault pass through ShownAsUtf8 before they enter a sentence, as does the
    // reason for BadValue.
    const std::string subject = ShownAsUtf8(fault.subject);
    const std::string other = ShownAsUtf8(fault.other);
    switch (fault.kind) {
    case Kind::UnexpectedArgument:
        return "unexpected argument '" + subject + "'";
    case Kind::UnknownOption:
        return "Unknown option '" + subject + "'.";
    case Kind::MissingValue:
        return "Missing value after '" + subject + "'.";
    case Kind::UnexpectedValue:
        return "Unexpected value after '" + subject + "'.";
    // From here on the dashes are added, so subject and other have to hold bare option names; the
    // kinds above print the subject as it stands. BadValue differs in that other is the value
    // given: subject count and other x start the text --count 'x'.
    case Kind::GivenTwice:
        return "--" + subject + " given more than once";
    case Kind::GivenWith:
        return "--" + subject + " cannot be given with --" + other;
    case Kind::Needs:
        return "--" + subject + " needs --" + other;
    case Kind::UsedWith:
        return "--" + subject + " cannot be used with --" + other;
    case Kind::BadValue:
        return "--" + subject + " '" + other + "': " + ShownAsUtf8(fault.reason);
    }
    return {};
}

} // namespace

std::string HelpText()
{
    // The lesson options join the program's own in one list, so that OptionLines gives them one
    // common column. The Qt options are laid out by a call of their own, and their column may
    // differ.
    std::vector<commands::OptionRule> program = commands::ProgramOptions();
    for (const commands::OptionRule& rule : commands::LessonOptions(lessons::AllLessonCommandLines()))
        program.push_back(rule);
    return std::string("Usage: ") + kProgram +
           " [options]\n"
           "A teaching tool for the eight-point Discrete Cosine Transform. Without\n"
           "--print, --coefficients, --plot, --dft or --compaction it opens its window,\n"
           "starting from the samples, count and \"Show All\" given; with them it writes\n"
           "each output in the order given and opens no window.\n"
           "\n"
           "Options:\n" +
           OptionLines(program) +
           "\n"
           "Standard Qt options, also with a single dash:\n" +
           OptionLines(commands::QtStandardOptions()) +
           "\n"
           "Exit status: 0 on success; 1 when an output cannot be written or no display\n"
           "can be opened for the window; 2 for a command line that cannot be followed.\n";
}

std::string VersionText()
{
    return std::string(kProgram) + " " + DCT_PROGRAM_VERSION + "\n";
}

std::string RefusalText(const commands::CommandLineFault& fault)
{
    return std::string(kProgram) + ": " + FaultText(fault) + "\nTry '" + kProgram + " --help' for more information.\n";
}

} // namespace text_commands
