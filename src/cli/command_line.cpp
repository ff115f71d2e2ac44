#include "cli/command_line.h"

#include "cli/qt_options.h"
#include "dct/number_text.h"
#include "dct/quantisation_parse.h"
#include "options/picture_names.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace {

class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr const char* kProgram = DCT_PROGRAM_NAME;

// The options, in the order the help lists them.
QList<QCommandLineOption> ProgramOptions()
{
    using T = CommandLineText;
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
        {"plot",
         T::tr("Without opening the window, draw the plot into FILE, a PNG or SVG picture by its suffix, .png or "
               ".svg in any case; - writes PNG to standard output."),
         T::tr("FILE")},
        {"dft", T::tr("Without opening the window, write the DFT of the samples less 128 to standard output: "
                      "eight lines, X_0 to X_7, each the real and the imaginary part, four decimals, "
                      "tab-separated.")},
        {"compaction",
         T::tr("Without opening the window, write the energy kept by N = 1 to 8 real numbers to standard output: "
               "eight lines of N, the DCT's and the DFT's share in percent with two decimals, tab-separated; - "
               "for both when the samples are all 128.")},
        {"size", T::tr("The size of every --plot picture in pixels (427x244 if not given)."), T::tr("WxH")},
        {"quality",
         T::tr("Quantise the coefficients as JPEG does at quality Q, 1 to 100: --coefficients then also gives each "
               "step, level and dequantised value, and --print and --plot the signal rebuilt from the dequantised "
               "coefficients. Without an output, the window opens with the Quantise lesson set so. With --image, the "
               "quality that scales the block lesson's table (50 if not given)."),
         T::tr("Q")},
        {"step",
         T::tr("As --quality, but every coefficient divided by the one step S, a plain decimal number above 0 and at "
               "most 10000."),
         T::tr("S")},
        {"image",
         T::tr("The 8x8 block lesson on this picture, any format Qt reads, in grey. Without a block output below "
               "it opens the window with the Image Block window on it."),
         T::tr("FILE")},
        {"block", T::tr("The block of --image to study, in blocks from the top left (0,0 if not given)."),
         T::tr("COL,ROW")},
        {"block-samples", T::tr("Without opening the window, write the block's 64 grey values to standard output, "
                                "eight lines of eight.")},
        {"block-coefficients", T::tr("Without opening the window, write the block's 64 coefficients to standard "
                                     "output, eight lines of eight.")},
        {"block-levels", T::tr("Without opening the window, write the block's 64 quantised levels to standard "
                               "output, eight lines of eight.")},
        {"zigzag", T::tr("Without opening the window, write the block's 64 levels in zig-zag order to standard "
                         "output, on one line.")},
        {"compressed",
         T::tr("Without opening the window, write the whole picture rebuilt at the quality into FILE, a grey PNG "
               "of the original size (.png in any case); - writes it to standard output."),
         T::tr("FILE")},
        {"jpeg",
         T::tr("Without opening the window, write the JPEG file libjpeg makes of the picture with the quality's "
               "table into FILE (.jpg or .jpeg in any case); - writes it to standard output."),
         T::tr("FILE")},
        {"figures", T::tr("Without opening the window, write the whole picture's psnr, nonzero levels, JPEG bytes "
                          "and bits-per-pixel to standard output, one a line.")},
    };
}

void AddOptions(QCommandLineParser& parser, const QList<QCommandLineOption>& options)
{
    for (const QCommandLineOption& option : options)
        parser.addOption(option);
}

QString Text(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes);
}

QString BadValue(const QString& option, const std::string& value, const QString& reason)
{
    return CommandLineText::tr("--%1 '%2': %3").arg(option, Text(value), reason);
}

// One option as written, with or without its value.
struct Given {
    std::string name;
    std::optional<std::string> value;
};

// What the options are read into; the first fault found ends the reading.
struct Reading {
    CommandLine line;
    QString refusal;
};

void ReadSamples(const std::string& value, Reading& reading)
{
    const SampleList list = ParseSampleList(value);
    if (list.rejected) {
        reading.refusal = BadValue("samples", value, QString::fromStdString(NotAnIntegerMessage(*list.rejected)));
    } else if (list.samples.size() != kBlockLength) {
        reading.refusal = BadValue(
            "samples", value,
            CommandLineText::tr("%1 samples given, exactly %2 needed").arg(list.samples.size()).arg(kBlockLength));
    } else {
        std::array<std::int32_t, kBlockLength> eight{};
        std::copy(list.samples.begin(), list.samples.end(), eight.begin());
        reading.line.start.samples = eight;
    }
}

void ReadCount(const std::string& value, Reading& reading)
{
    if (const auto count = ParseCount(value))
        reading.line.start.count = *count;
    else
        reading.refusal = BadValue("count", value, CommandLineText::tr("not a whole number from 1 to 8"));
}

void ReadSize(const std::string& value, Reading& reading)
{
    if (const auto size = ParsePlotSize(value))
        reading.line.plotSize = *size;
    else
        reading.refusal = BadValue(
            "size", value,
            CommandLineText::tr("not a size WIDTHxHEIGHT such as 427x244, each from 1 to %1").arg(kMaxPlotSide));
}

void ReadPlot(const std::string& value, Reading& reading)
{
    if (PlotFormatOf(value))
        reading.line.outputs.push_back({HeadlessOutput::Kind::Plot, value});
    else
        reading.refusal = BadValue(
            "plot", value,
            CommandLineText::tr("not a picture name: it must end in .png or .svg, or be - for standard output"));
}

void ReadBlock(const std::string& value, Reading& reading)
{
    if (const auto place = ParseBlockPlace(value))
        reading.line.block = *place;
    else
        reading.refusal = BadValue("block", value, CommandLineText::tr("not two whole numbers COL,ROW from 0 up"));
}

// One quality for both lessons: the row's quantisation, or with --image the
// block's table (a row output cannot come with --image).
void ReadQuality(const std::string& value, Reading& reading)
{
    if (const auto quality = ParseQuality(value)) {
        reading.line.quality = *quality;
        reading.line.start.quantisation = QualityQuantisation{*quality};
    } else {
        reading.refusal = BadValue("quality", value, CommandLineText::tr("not a whole number from 1 to 100"));
    }
}

void ReadStep(const std::string& value, Reading& reading)
{
    if (const auto step = ParseStep(value))
        reading.line.start.quantisation = StepQuantisation{*step};
    else
        reading.refusal = BadValue("step", value,
                                   CommandLineText::tr("not a plain decimal number above 0 and at most 10000"));
}

// An output file of the block lesson, by its suffix.
void ReadImageFile(const Given& option, HeadlessOutput::Kind kind, Reading& reading)
{
    const std::string& value = *option.value;
    const bool png = kind == HeadlessOutput::Kind::Compressed;
    const bool named = value == kStandardOutputName ||
                       (png ? HasSuffix(value, ".png") : HasSuffix(value, ".jpg") || HasSuffix(value, ".jpeg"));
    if (named)
        reading.line.outputs.push_back({kind, value});
    else
        reading.refusal = BadValue(QString::fromStdString(option.name), value,
                                   png ? CommandLineText::tr("not a PNG name: it must end in .png, or be - for "
                                                             "standard output")
                                       : CommandLineText::tr("not a JPEG name: it must end in .jpg or .jpeg, or be - "
                                                             "for standard output"));
}

// The block lesson's options; false for any other.
bool ReadImageOption(const Given& option, Reading& reading)
{
    using Kind = HeadlessOutput::Kind;
    const std::string& name = option.name;
    const std::string value = option.value.value_or(std::string());
    CommandLine& line = reading.line;
    if (name == "image")
        line.image = value;
    else if (name == "block")
        ReadBlock(value, reading);
    else if (name == "block-samples")
        line.outputs.push_back({Kind::BlockSamples, {}});
    else if (name == "block-coefficients")
        line.outputs.push_back({Kind::BlockCoefficients, {}});
    else if (name == "block-levels")
        line.outputs.push_back({Kind::BlockLevels, {}});
    else if (name == "zigzag")
        line.outputs.push_back({Kind::ZigZag, {}});
    else if (name == "figures")
        line.outputs.push_back({Kind::Figures, {}});
    else if (name == "compressed")
        ReadImageFile(option, Kind::Compressed, reading);
    else if (name == "jpeg")
        ReadImageFile(option, Kind::Jpeg, reading);
    else
        return false;
    return true;
}

void Read(const Given& option, Reading& reading)
{
    if (ReadImageOption(option, reading))
        return;
    const std::string& name = option.name;
    const std::string value = option.value.value_or(std::string());
    CommandLine& line = reading.line;
    if (name == "h" || name == "help")
        line.help = true;
    else if (name == "version")
        line.version = true;
    else if (name == "samples")
        ReadSamples(value, reading);
    else if (name == "count")
        ReadCount(value, reading);
    else if (name == "show-all")
        line.start.showAll = true;
    else if (name == "size")
        ReadSize(value, reading);
    else if (name == "print")
        line.outputs.push_back({HeadlessOutput::Kind::Print, value});
    else if (name == "plot")
        ReadPlot(value, reading);
    else if (name == "quality")
        ReadQuality(value, reading);
    else if (name == "step")
        ReadStep(value, reading);
    else if (name == "coefficients")
        line.outputs.push_back({HeadlessOutput::Kind::CoefficientTexts, {}});
    else if (name == "dft")
        line.outputs.push_back({HeadlessOutput::Kind::DftTexts, {}});
    else if (name == "compaction")
        line.outputs.push_back({HeadlessOutput::Kind::CompactionTexts, {}});
    else if (name == "platform")
        line.platformAsked = true;
}

struct Known {
    bool exists = false;
    bool takesValue = false;
};

Known Lookup(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (const QList<QCommandLineOption>& options : {ProgramOptions(), QtStandardOptions()}) {
        for (const QCommandLineOption& option : options) {
            if (option.names().contains(wanted))
                return {true, !option.valueName().isEmpty()};
        }
    }
    return {};
}

// Long options take one dash or two, as Qt's own do ("-platform xcb"), and a
// value after "=" or as the next argument. Gives the options in the order
// written, or nothing with the refusal set.
std::vector<Given> Scan(const std::vector<std::string>& arguments, QString& refusal)
{
    std::vector<Given> given;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() < 2 || argument[0] != '-' || argument == "--") {
            refusal = CommandLineText::tr("unexpected argument '%1'").arg(Text(argument));
            return {};
        }
        const std::string word = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = word.find('=');
        Given option{word.substr(0, equals), std::nullopt};
        if (equals != std::string::npos)
            option.value = word.substr(equals + 1);
        const Known known = Lookup(option.name);
        if (!known.exists)
            refusal = CommandLineText::tr("Unknown option '%1'.").arg(Text(option.name));
        else if (known.takesValue && !option.value && i + 1 == arguments.size())
            refusal = CommandLineText::tr("Missing value after '%1'.").arg(Text(argument));
        else if (!known.takesValue && option.value)
            refusal = CommandLineText::tr("Unexpected value after '%1'.").arg(Text(argument));
        if (!refusal.isEmpty())
            return {};
        if (known.takesValue && !option.value)
            option.value = arguments[++i];
        given.push_back(std::move(option));
    }
    return given;
}

// Options that set one value may be given once: a second would leave one of
// the two silently ignored.
QString Repeated(const std::vector<Given>& given)
{
    const std::vector<std::string> once = {"samples", "count", "size",  "show-all",
                                           "quality", "step",  "image", "block"};
    std::vector<std::string> seen;
    for (const Given& option : given) {
        if (std::find(once.begin(), once.end(), option.name) == once.end())
            continue;
        if (std::find(seen.begin(), seen.end(), option.name) != seen.end())
            return CommandLineText::tr("--%1 given more than once").arg(Text(option.name));
        seen.push_back(option.name);
    }
    return {};
}

// A quality and a step would be two quantisations of one row.
QString BothQuantisations(const std::vector<Given>& given)
{
    bool quantised = false;
    for (const Given& option : given) {
        if (option.name != "quality" && option.name != "step")
            continue;
        if (quantised)
            return CommandLineText::tr("--%1 cannot be given with --%2")
                .arg(Text(option.name), option.name == "step" ? QString("quality") : QString("step"));
        quantised = true;
    }
    return {};
}

bool IsGiven(const std::vector<Given>& given, const std::string& name)
{
    return std::any_of(given.begin(), given.end(), [&name](const Given& option) { return option.name == name; });
}

// The block lesson works on a picture and the row lesson on eight samples:
// an option of the one makes no sense with the other.
QString Mismatched(const std::vector<Given>& given)
{
    const bool image = IsGiven(given, "image");
    const std::vector<std::string> rowOnly = {"print", "coefficients", "plot", "step", "dft", "compaction"};
    const std::vector<std::string> imageOnly = {"block",      "block-samples", "block-coefficients", "block-levels",
                                                "zigzag",     "compressed",    "jpeg",               "figures"};
    for (const Given& option : given) {
        const auto listed = [&option](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), option.name) != names.end();
        };
        if (image && listed(rowOnly))
            return CommandLineText::tr("--%1 cannot be used with --image").arg(Text(option.name));
        if (!image && listed(imageOnly))
            return CommandLineText::tr("--%1 needs --image").arg(Text(option.name));
    }
    return {};
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    Reading reading;
    const std::vector<Given> given = Scan(arguments, reading.refusal);
    if (reading.refusal.isEmpty())
        reading.refusal = Repeated(given);
    if (reading.refusal.isEmpty())
        reading.refusal = BothQuantisations(given);
    if (reading.refusal.isEmpty())
        reading.refusal = Mismatched(given);
    for (auto option = given.begin(); option != given.end() && reading.refusal.isEmpty(); ++option)
        Read(*option, reading);
    if (!reading.refusal.isEmpty())
        return {std::nullopt, (QString(kProgram) + ": " + reading.refusal).toStdString()};
    // With a picture the quality is the block lesson's, not the row's.
    if (reading.line.image)
        reading.line.start.quantisation = NoQuantisation{};
    return {reading.line, {}};
}

QString HelpText()
{
    using T = CommandLineText;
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
        return text.mid(text.indexOf("Options:\n") + 9);
    };
    return T::tr("Usage: %1 [options]\n"
                 "A teaching tool for the eight-point Discrete Cosine Transform. Without\n"
                 "--print, --coefficients, --plot, --dft or --compaction it opens its window,\n"
                 "starting from the samples, count and \"Show All\" given; with them it writes\n"
                 "each output in the order given and opens no window.\n")
               .arg(kProgram) +
           "\n" + T::tr("Options:") + "\n" + optionLines(program) + "\n" +
           T::tr("Standard Qt options, also with a single dash:") + "\n" + optionLines(qt) + "\n" +
           T::tr("Exit status: 0 on success; 1 when an output cannot be written or no display\n"
                 "can be opened for the window; 2 for a command line that cannot be followed.\n");
}

QString VersionText()
{
    return QString(kProgram) + " " + QStringLiteral(DCT_PROGRAM_VERSION) + "\n";
}
