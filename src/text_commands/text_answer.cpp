/*
 * Answers a command line with text alone where that is possible, and otherwise gives back an empty
 * result with nothing printed. The order of the tests matters: a refusal comes first, then help or
 * version, then the outputs. WriteOutputs is reached only after the line and each of its lessons
 * have been asked whether pictures or Qt are needed, which is why it can be given a picture worker
 * whose methods all throw.
 */
#include "text_commands/text_answer.h"

#include "text_commands/help_text.h"
#include "text_commands/output_run.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace text_commands {

namespace {

// Outputs of text alone never ask for a picture.
class NoPictureWork : public commands::PictureWork {
public:
    std::string PlotPicture(options::PictureFormat, options::PlotSize, const DctModel&, bool) const override
    {
        throw std::logic_error("a text output asked for a plot");
    }
    block::GreyImage ReadGreyPicture(const std::string&) const override
    {
        throw std::logic_error("a text output asked for a picture");
    }
    std::string GreyPngFile(int, int, const block::GreyRows&) const override
    {
        throw std::logic_error("a text output asked for a PNG file");
    }
    block::ColourImage ReadColourPicture(const std::string&) const override
    {
        throw std::logic_error("a text output asked for a picture");
    }
    std::string ColourPngFile(const block::ColourImage&) const override
    {
        throw std::logic_error("a text output asked for a PNG file");
    }
    std::string WorksheetPdf(const worksheet::Worksheet&, bool) const override
    {
        throw std::logic_error("a text output asked for a PDF worksheet");
    }
};

// 0 once every byte reached standard output, else 1.
int Show(const std::string& text, std::FILE* stream)
{
    // fwrite may count bytes that are still in the stream's buffer, so the flush is needed to
    // notice, say, a full disk. An empty text counts as written.
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return written && std::fflush(stream) == 0 ? 0 : 1;
}

} // namespace

std::optional<int> AnswerWithoutQt(const commands::CommandLineReading& reading)
{
    if (reading.fault) {
        // Whether the refusal could be shown is not asked: the status is 2 either way.
        Show(RefusalText(*reading.fault), stderr);
        return 2;
    }
    // A reading without a fault must hold a line, as it is dereferenced here without a test.
    const commands::CommandLine& line = *reading.line;
    // Either of these wins over any outputs on the same line, and help wins over version.
    if (line.help || line.version)
        return Show(line.help ? HelpText() : VersionText(), stdout);
    if (line.outputs.empty() || NeedsPictures(line))
        return std::nullopt;
    for (const std::unique_ptr<commands::LessonCommandLine>& lesson : line.lessons) {
        if (!lesson->FollowedWithoutQt())
            return std::nullopt;
    }
    return WriteOutputs(line, NoPictureWork());
}

} // namespace text_commands
