#include "cli/headless_run.h"

#include "dct/comparison_text.h"
#include "dct/quantisation.h"
#include "dct/quantised_text.h"
#include "cli/failure_text.h"
#include "cli/image_run.h"
#include "export/export.h"
#include "export/file_failure.h"
#include "export/file_replace.h"
#include "jpeg/jpeg_error.h"
#include "options/picture_names.h"
#include "picture/plot_picture.h"
#include "platform/headless_application.h"

#include <QSize>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Keeps the coefficient texts that ComputeDCT writes, in label order.
class CaptionTexts : public CoefficientCaptions {
public:
    void SetCoefficientCaption(int k, const std::string& text) override
    {
        texts.at(static_cast<std::size_t>(k)) = text;
    }
    std::array<std::string, kBlockLength> texts;
};

// The message on standard error after the program's name; gives status.
int Say(const std::string& message, int status)
{
    std::fprintf(stderr, "%s: %s\n", DCT_PROGRAM_NAME, message.c_str());
    return status;
}

void WriteToStandardOutput(const std::string& bytes)
{
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (!written || std::fflush(stdout) != 0)
        ThrowStandardOutputError(errno);
}

// A file of the name, or standard output for "-".
void WriteOutput(const std::string& path, const std::string& bytes)
{
    if (path == kStandardOutputName)
        WriteToStandardOutput(bytes);
    else
        ReplaceFileContent(path, bytes);
}

std::string CoefficientLines(const CaptionTexts& captions)
{
    std::string lines;
    for (const std::string& text : captions.texts)
        lines += text + '\n';
    return lines;
}

bool Draws(const CommandLine& line)
{
    return std::any_of(line.outputs.begin(), line.outputs.end(),
                       [](const HeadlessOutput& output) { return output.kind == HeadlessOutput::Kind::Plot; });
}

// With a quantisation the coefficients come with their steps, levels and
// dequantised values; without, as the window's labels show them.
std::string CoefficientsOutput(const CommandLine& line, const DctModel& model, const CaptionTexts& captions)
{
    if (const std::optional<QuantisedRow> row = QuantiseRow(model.Coefficients, line.start.quantisation))
        return QuantisedCoefficientsText(*row);
    return CoefficientLines(captions);
}


// Texts go to standard output, pictures to the file named.
void WriteImageOutput(const HeadlessOutput& output, ImageRun& image)
{
    WriteOutput(output.path.empty() ? std::string(kStandardOutputName) : output.path, image.Bytes(output.kind));
}

void WriteEach(const CommandLine& line, const DctModel& exact, const CaptionTexts& captions,
               const platform::HeadlessApplication& application, std::optional<ImageRun>& image)
{
    // Print and the plot show the row rebuilt from what quantisation kept.
    const DctModel model = QuantisedModel(exact, line.start.quantisation);
    for (const HeadlessOutput& output : line.outputs) {
        switch (output.kind) {
        case HeadlessOutput::Kind::Print:
            WriteOutput(output.path, RebuiltSignalText(model));
            break;
        case HeadlessOutput::Kind::CoefficientTexts:
            WriteToStandardOutput(CoefficientsOutput(line, exact, captions));
            break;
        case HeadlessOutput::Kind::DftTexts:
            WriteToStandardOutput(DftWorksheetText(model.Samples));
            break;
        case HeadlessOutput::Kind::CompactionTexts:
            WriteToStandardOutput(CompactionWorksheetText(model.Samples));
            break;
        case HeadlessOutput::Kind::Plot:
            WriteOutput(output.path,
                        PlotPictureBytes(PlotFormatOf(output.path).value_or(PictureFormat::Png),
                                         QSize(line.plotSize.width, line.plotSize.height), model, line.start.showAll,
                                         application.LightPalette()));
            break;
        case HeadlessOutput::Kind::BlockSamples:
        case HeadlessOutput::Kind::BlockCoefficients:
        case HeadlessOutput::Kind::BlockLevels:
        case HeadlessOutput::Kind::ZigZag:
        case HeadlessOutput::Kind::Figures:
        case HeadlessOutput::Kind::Compressed:
        case HeadlessOutput::Kind::Jpeg:
            WriteImageOutput(output, image.value());
            break;
        }
    }
}

} // namespace

int RunHeadless(const CommandLine& line, int& argc, char** argv)
{
    DctModel model;
    CaptionTexts captions;
    ApplyToModel(line.start, model, captions);
    try {
        // Qt reads the picture, so a run on one sets Qt up as drawing does.
        const platform::HeadlessApplication application(Draws(line) || line.image.has_value(), argc, argv);
        std::optional<ImageRun> image;
        try {
            if (line.image)
                image.emplace(*line.image, line.block, line.quality.value_or(kDefaultQuality));
        } catch (const FileError& error) {
            return Say(FailureText(error.Failure()), 2);
        } catch (const ImageRefusal& error) {
            return Say(FailureText(error.Refusal()), 2);
        }
        WriteEach(line, model, captions, application, image);
    } catch (const FileError& error) {
        return Say(FailureText(error.Failure()), 1);
    } catch (const JpegError& error) {
        return Say(FailureText(error.Failure()), 1);
    } catch (const std::exception& error) {
        return Say(error.what(), 1);
    }
    return 0;
}
