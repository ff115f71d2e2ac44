/*
 * Writes the requested outputs without opening a window. RunHeadless first applies the start state
 * to the model, catching the coefficient texts on the way, then goes through the outputs in order.
 * A failure to write travels as an ExportError to the one handler there, which turns it into a
 * message and exit status 1.
 */
#include "headless_run.h"

#include "export.h"
#include "headless_application.h"
#include "plot_picture.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <iostream>
#include <string>

namespace {

class HeadlessText {
    Q_DECLARE_TR_FUNCTIONS(HeadlessRun)
};

const std::string kStandardOutput = "-";

// Keeps the coefficient texts that ComputeDCT writes, in label order.
class CaptionTexts : public CoefficientCaptions {
public:
    void SetCoefficientCaption(int k, const std::string& text) override
    {
        texts.at(static_cast<std::size_t>(k)) = text;
    }
    std::array<std::string, kBlockLength> texts;
};

std::string LocalPath(const QString& path)
{
    // Converts the name to the byte encoding the system uses for file names.
    return QFile::encodeName(path).toStdString();
}

void CheckStandardOutput()
{
    // Cleared so that the reason reported does not come from an earlier, unrelated call. The flush
    // brings out errors that buffered writing has not yet met.
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
        const std::string reason = EnglishReason(errno);
        throw ExportError(
            HeadlessText::tr("Could not write standard output: %1").arg(QString::fromStdString(reason)).toStdString());
    }
}

void Print(const QString& path)
{
    if (LocalPath(path) != kStandardOutput) {
        ExportRebuiltSignal(LocalPath(path));
        return;
    }
    std::cout << RebuiltSignalText();
    CheckStandardOutput();
}

void WriteCoefficients(const CaptionTexts& captions)
{
    for (const std::string& text : captions.texts)
        std::cout << text << '\n';
    CheckStandardOutput();
}

} // namespace

int RunHeadless(const CommandLine& line, int& argc, char** argv)
{
    CaptionTexts captions;
    ApplyToModel(line.start, captions);
    // Stays alive through the whole loop, because drawing a plot and asking for its palette need
    // it.
    HeadlessApplication application(line, argc, argv);
    try {
        for (const HeadlessOutput& output : line.outputs) {
            switch (output.kind) {
            case HeadlessOutput::Kind::Print:
                Print(output.path);
                break;
            case HeadlessOutput::Kind::CoefficientTexts:
                WriteCoefficients(captions);
                break;
            case HeadlessOutput::Kind::Plot:
                SavePlotPicture(output.path, QSize(line.plotSize.width, line.plotSize.height), line.start.showAll,
                                application.LightPalette());
                break;
            }
        }
    } catch (const ExportError& error) {
        std::cerr << DCT_PROGRAM_NAME << ": " << error.what() << '\n';
        // The first failure ends the run: outputs already written stay, later ones are not tried.
        return 1;
    }
    return 0;
}
