/*
 * Carries out the outputs of a command line and returns the exit status. WriteOutputs computes the
 * exact and the quantised model once and hands both to every output. All outputs are prepared
 * before the first is written, so a refusal there returns 2 with nothing yet passed to
 * WriteOutput. A failure after that returns 1, and outputs already written stay written. Messages
 * go to standard error, apart from the output's bytes.
 */
#include "text_commands/output_run.h"

#include "dct/quantisation.h"
#include "export/file_failure.h"
#include "export/file_replace.h"
#include "jpeg/jpeg_error.h"
#include "options/picture_names.h"
#include "text_commands/failure_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

using commands::CommandLine;
using commands::Output;
using commands::RunInputs;

namespace text_commands {

namespace {

// Keeps the coefficient texts that ComputeDCT writes, in label order.
class CaptionTexts : public dct::CoefficientCaptions {
public:
    void SetCoefficientCaption(int k, const std::string& text) override
    {
        // The bounds check of at() throws for a k outside the block, a negative one included,
        // since the cast makes it huge.
        texts.at(static_cast<std::size_t>(k)) = text;
    }
    std::array<std::string, dct::kBlockLength> texts;
};

void WriteToStandardOutput(const std::string& bytes)
{
    // Cleared so that a value left by an earlier call is not reported as the cause.
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    // fwrite may only fill the buffer, so a full disk or closed pipe can first show in the flush.
    // After a failed write the flush is skipped, which leaves errno as fwrite set it.
    if (!written || std::fflush(stdout) != 0)
        files::ThrowStandardOutputError(errno);
}

// A file of the name, or standard output for "-".
void WriteOutput(const std::string& path, const std::string& bytes)
{
    if (path == options::kStandardOutputName)
        WriteToStandardOutput(bytes);
    else
        files::ReplaceFileContent(path, bytes);
}

// The table under the line naming its columns; on standard output, after a
// blank line unless it is the first output there.
std::string Headed(const Output& output, const RunInputs& inputs, const std::string& target, std::string content,
                   bool& standardOutputWritten)
{
    if (const std::string header = output.Header(inputs); !header.empty())
        content = header + '\n' + content;
    // Only standard output needs the blank line, and files do not count towards it: with outputs
    // to "-", a file and "-" again, the third starts with a blank line.
    if (target != options::kStandardOutputName)
        return content;
    if (standardOutputWritten)
        content = '\n' + content;
    standardOutputWritten = true;
    return content;
}

} // namespace

// Hands the status back, so that a caller can report and return in one statement.
int Say(const std::string& message, int status)
{
    std::fprintf(stderr, "%s: %s\n", DCT_PROGRAM_NAME, message.c_str());
    return status;
}

bool NeedsPictures(const CommandLine& line)
{
    return std::any_of(line.outputs.begin(), line.outputs.end(),
                       [](const std::shared_ptr<Output>& output) { return output->NeedsPictures(); });
}

int WriteOutputs(const CommandLine& line, const commands::PictureWork& pictures)
{
    DctModel exact;
    CaptionTexts captions;
    options::ApplyToModel(line.start, exact, captions);
    // Print and the plot show the row rebuilt from what quantisation kept.
    const DctModel rebuilt = dct::QuantisedModel(exact, line.start.quantisation);
    try {
        const RunInputs inputs{line.start, line.plotSize, exact, rebuilt, captions.texts, pictures};
        // This inner try makes a file error during preparation return 2; the outer handler would
        // return 1. Exceptions of other types thrown by Prepare still reach the outer handlers.
        try {
            for (const std::shared_ptr<Output>& output : line.outputs) {
                if (const std::optional<std::string> refusal = output->Prepare(inputs))
                    return Say(*refusal, 2);
            }
        } catch (const files::FileError& error) {
            return Say(FailureText(error.Failure()), 2);
        }
        bool standardOutputWritten = false;
        // Each output is made and written before the next is made, in the order of the command
        // line.
        for (const std::shared_ptr<Output>& output : line.outputs) {
            const std::string target = output->Target();
            std::string content = output->Content(inputs);
            if (line.headers)
                content = Headed(*output, inputs, target, std::move(content), standardOutputWritten);
            WriteOutput(target, content);
        }
    } catch (const files::FileError& error) {
        return Say(FailureText(error.Failure()), 1);
    } catch (const jpeg::JpegError& error) {
        return Say(FailureText(error.Failure()), 1);
    } catch (const std::exception& error) {
        // Covers what the handlers above do not name, such as running out of memory.
        return Say(error.what(), 1);
    }
    return 0;
}

} // namespace text_commands
