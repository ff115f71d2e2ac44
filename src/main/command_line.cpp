/*
 * Turns the program's arguments into a CommandLine and builds the help and version texts.
 * ParseCommandLine loads one QCommandLineParser with the program's options and Qt's, checks the
 * syntax, then passes the values of samples, count and size through their own converters. What
 * cannot be followed ends in a UsageError, so a caller that gets a CommandLine back holds values
 * already checked. HelpText draws on the same two option lists, so an option added to a list
 * reaches both.
 */
#include "command_line.h"

#include "qt_options.h"
#include "number_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Gives the free functions here a tr() whose translations are filed under the context CommandLine.
class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

const QString kProgram = QStringLiteral(DCT_PROGRAM_NAME);

// The options, in the order the help lists them.
QList<QCommandLineOption> ProgramOptions()
{
    using T = CommandLineText;
    // A third text makes an option take a value and names that value in the help; an option
    // without one is a plain flag. An option listed here is accepted at once, but does nothing
    // until ParseCommandLine or Outputs reads it.
    return {
        {{"h", "help"}, T::tr("Show this help and exit.")},
        {"version", T::tr("Show the program's name and version and exit.")},
        {"samples",
         T::tr("Start with these eight samples, separated by commas. Each is a whole number in any form a sample "
               "field takes: decimal with an optional sign after leading blanks, or hexadecimal after $, x or 0x."),
         T::tr("S1,...,S8")},
        {"count", T::tr("Rebuild the signal from the first N coefficients, 1 to 8 (8 if not given)."), T::tr("N")},
        {"show-all", T::tr("Tick \"Show All\": draw the rebuilt signal as a continuous curve.")},
        {"print",
         T::tr("Without opening the window, write what Print writes to FILE, replacing it; - writes it to standard "
               "output."),
         T::tr("FILE")},
        {"coefficients", T::tr("Without opening the window, write the eight coefficient texts to standard output, "
                               "one a line.")},
        {"plot", T::tr("Without opening the window, draw the plot into FILE, a PNG or SVG picture by its suffix."),
         T::tr("FILE")},
        {"size", T::tr("The size of the --plot picture in pixels (427x244 if not given)."), T::tr("WxH")},
    };
}

void AddOptions(QCommandLineParser& parser, const QList<QCommandLineOption>& options)
{
    for (const QCommandLineOption& option : options)
        parser.addOption(option);
}

// Qt's long options take a single dash ("-platform xcb"), so single-dash
// words must be read as long options too.
void Configure(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(parser, ProgramOptions());
    AddOptions(parser, QtStandardOptions());
}

[[noreturn]] void ThrowUsage(const QString& message)
{
    throw UsageError((kProgram + ": " + message).toStdString());
}

[[noreturn]] void ThrowBadValue(const QString& option, const QString& value, const QString& reason)
{
    // For count, 9 and its reason this gives: --count '9': not a whole number from 1 to 8. All
    // three texts go into one arg() call, so a %1 typed inside the value is not taken for a
    // placeholder.
    ThrowUsage(CommandLineText::tr("--%1 '%2': %3").arg(option, value, reason));
}

std::array<std::int32_t, kBlockLength> SampleValues(const QString& value)
{
    std::vector<std::int32_t> samples;
    try {
        samples = ParseSampleList(value.toStdString());
    } catch (const ConvertError& error) {
        ThrowBadValue("samples", value, QString::fromStdString(error.what()));
    }
    if (samples.size() != kBlockLength) {
        ThrowBadValue("samples", value,
                      CommandLineText::tr("%1 samples given, exactly %2 needed").arg(samples.size()).arg(kBlockLength));
    }
    std::array<std::int32_t, kBlockLength> eight{};
    // Both sides hold exactly kBlockLength values here; without the check above a longer list
    // would run past the array.
    std::copy(samples.begin(), samples.end(), eight.begin());
    return eight;
}

int Count(const QString& value)
{
    const auto count = ParseCount(value.toStdString());
    // An empty result means the text was refused. ThrowBadValue does not return, so the
    // dereference below has a value.
    if (!count)
        ThrowBadValue("count", value, CommandLineText::tr("not a whole number from 1 to 8"));
    return *count;
}

PlotSize Size(const QString& value)
{
    const auto size = ParsePlotSize(value.toStdString());
    if (!size) {
        ThrowBadValue("size", value,
                      CommandLineText::tr("not a size WIDTHxHEIGHT such as 427x244, each from 1 to %1")
                          .arg(kMaxPlotSide));
    }
    return *size;
}

// The outputs in the order their options were given, repeats included.
std::vector<HeadlessOutput> Outputs(const QCommandLineParser& parser)
{
    std::vector<HeadlessOutput> outputs;
    // optionNames repeats a name each time it was given, and values lists one option's values in
    // the same order, so one counter per option pairs them. For --print a --plot p.png --print b
    // the result is Print a, Plot p.png, Print b.
    qsizetype prints = 0;
    qsizetype plots = 0;
    const QStringList printPaths = parser.values("print");
    const QStringList plotPaths = parser.values("plot");
    for (const QString& name : parser.optionNames()) {
        if (name == "print")
            outputs.push_back({HeadlessOutput::Kind::Print, printPaths.at(prints++)});
        else if (name == "plot")
            outputs.push_back({HeadlessOutput::Kind::Plot, plotPaths.at(plots++)});
        else if (name == "coefficients")
            outputs.push_back({HeadlessOutput::Kind::CoefficientTexts, {}});
    }
    return outputs;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    Configure(parser);
    // parse reports an error through its result and errorText; process would print it and end the
    // program itself.
    if (!parser.parse(arguments))
        ThrowUsage(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        ThrowUsage(CommandLineText::tr("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));

    CommandLine line;
    // Asking for help does not cut the checks short: --help beside an unusable --count still
    // throws.
    line.help = parser.isSet("help");
    line.version = parser.isSet("version");
    // value gives the last one when an option is repeated, so the last --samples counts. Without
    // the option the start state keeps its default.
    if (parser.isSet("samples"))
        line.start.samples = SampleValues(parser.value("samples"));
    if (parser.isSet("count"))
        line.start.count = Count(parser.value("count"));
    line.start.showAll = parser.isSet("show-all");
    if (parser.isSet("size"))
        line.plotSize = Size(parser.value("size"));
    line.outputs = Outputs(parser);
    line.platformAsked = parser.isSet("platform");
    return line;
}

QString HelpText()
{
    using T = CommandLineText;
    // Neither parser here parses anything; there is one for each list so that each list can stand
    // under its own heading.
    QCommandLineParser program;
    program.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(program, ProgramOptions());
    QCommandLineParser qt;
    qt.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(qt, QtStandardOptions());

    // Qt's own help begins with a usage line naming an unknown executable
    // and an "Options:" heading; only the lines of options after them are kept.
    const auto optionLines = [](const QCommandLineParser& parser) {
        const QString text = parser.helpText();
        // The 9 is the length of the heading with its line break, so the kept text starts at the
        // first option.
        return text.mid(text.indexOf("Options:\n") + 9);
    };
    return T::tr("Usage: %1 [options]\n"
                 "A teaching tool for the eight-point Discrete Cosine Transform. Without\n"
                 "--print, --coefficients or --plot it opens its window, starting from the\n"
                 "samples, count and \"Show All\" given; with them it writes each output in\n"
                 "the order given and opens no window.\n")
               .arg(kProgram) +
           "\n" + T::tr("Options:") + "\n" + optionLines(program) + "\n" +
           T::tr("Standard Qt options, also with a single dash:") + "\n" + optionLines(qt) + "\n" +
           T::tr("Exit status: 0 on success; 1 when an output cannot be written or no display\n"
                 "can be opened for the window; 2 for a command line that cannot be followed.\n");
}

QString VersionText()
{
    return kProgram + " " + QStringLiteral(DCT_PROGRAM_VERSION) + "\n";
}
