/*
 * Turns argv into either a command line the program can follow or one sentence for the user, and
 * builds the help and version texts. The reading itself is done by ReadCommandLine, which reports
 * a fault as data; FaultText puts that data into translated words here. HelpText draws on the same
 * rule lists the reader uses, so an option registered by a lesson appears in the help without a
 * change here.
 */
#include "cli/command_line.h"

#include "lessons/command_lines/lesson_command_lines.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using commands::CommandLineFault;
using commands::CommandLineReading;
using commands::LessonOptions;
using commands::OptionRule;
using commands::ProgramOptions;
using commands::QtStandardOptions;
using commands::ReadCommandLine;

namespace cli {

namespace {

class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr const char* kProgram = DCT_PROGRAM_NAME;

// Names, values and arguments as the user typed them.
QString Text(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes);
}

// The sentences from GivenTwice on get a bare option name and put two dashes before it, so
// -headers written twice is told as "--headers given more than once"; MissingValue and
// UnexpectedValue quote the argument with the dashes it had.
QString FaultText(const CommandLineFault& fault)
{
    using T = CommandLineText;
    using Kind = CommandLineFault::Kind;
    const QString subject = Text(fault.subject);
    const QString other = Text(fault.other);
    switch (fault.kind) {
    case Kind::UnexpectedArgument:
        return T::tr("unexpected argument '%1'").arg(subject);
    case Kind::UnknownOption:
        return T::tr("Unknown option '%1'.").arg(subject);
    case Kind::MissingValue:
        return T::tr("Missing value after '%1'.").arg(subject);
    case Kind::UnexpectedValue:
        return T::tr("Unexpected value after '%1'.").arg(subject);
    case Kind::GivenTwice:
        return T::tr("--%1 given more than once").arg(subject);
    case Kind::GivenWith:
        return T::tr("--%1 cannot be given with --%2").arg(subject, other);
    case Kind::Needs:
        return T::tr("--%1 needs --%2").arg(subject, other);
    case Kind::UsedWith:
        return T::tr("--%1 cannot be used with --%2").arg(subject, other);
    case Kind::BadValue:
        // The three texts go into one arg call, which fills the places in a single pass: a value
        // that itself holds %3 stays as typed.
        return T::tr("--%1 '%2': %3").arg(subject, other, QString::fromStdString(fault.reason));
    }
    return {};
}

// Qt's own help begins with a usage line naming an unknown executable and an
// "Options:" heading; only the lines of options after them are kept.
QString OptionLines(const std::vector<OptionRule>& rules)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRule& rule : rules) {
        QStringList names;
        for (const std::string& name : rule.names)
            names.append(QString::fromStdString(name));
        parser.addOption(
            QCommandLineOption(names, QString::fromStdString(rule.help), QString::fromStdString(rule.valueName)));
    }
    const QString text = parser.helpText();
    // The 9 is the length of "Options:\n", so the text kept starts at the first option's line.
    return text.mid(text.indexOf("Options:\n") + 9);
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLineReading reading = ReadCommandLine(arguments, lessons::AllLessonCommandLines());
    if (reading.fault)
        return {std::nullopt, (QString(kProgram) + ": " + FaultText(*reading.fault)).toStdString()};
    // Moved because the line owns its lessons through unique_ptr and cannot be copied.
    return {std::move(reading.line), {}};
}

QString HelpText()
{
    using T = CommandLineText;
    std::vector<OptionRule> program = ProgramOptions();
    for (const OptionRule& rule : LessonOptions(lessons::AllLessonCommandLines()))
        program.push_back(rule);
    // arg is applied to the usage text alone, so a %1 in an option's help is not taken for a place
    // to fill.
    return T::tr("Usage: %1 [options]\n"
                 "A teaching tool for the eight-point Discrete Cosine Transform. Without\n"
                 "--print, --coefficients, --plot, --dft or --compaction it opens its window,\n"
                 "starting from the samples, count and \"Show All\" given; with them it writes\n"
                 "each output in the order given and opens no window.\n")
               .arg(kProgram) +
           "\n" + T::tr("Options:") + "\n" + OptionLines(program) + "\n" +
           T::tr("Standard Qt options, also with a single dash:") + "\n" + OptionLines(QtStandardOptions()) + "\n" +
           T::tr("Exit status: 0 on success; 1 when an output cannot be written or no display\n"
                 "can be opened for the window; 2 for a command line that cannot be followed.\n");
}

QString VersionText()
{
    return QString(kProgram) + " " + QStringLiteral(DCT_PROGRAM_VERSION) + "\n";
}

} // namespace cli
