#include "platform/application.h"
#include "cli/command_line.h"
#include "window/form1.h"
#include "window/form_start_state.h"
#include "cli/headless_run.h"
#include "cli/image_run.h"
#include "picture/grey_picture.h"
#include "options/window_display.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class EntryText {
    Q_DECLARE_TR_FUNCTIONS(Entry)
};

// Byte for byte: a file name need not be text in any encoding.
std::vector<std::string> ArgumentList(int argc, char* argv[])
{
    return {argv, argv + argc};
}

} // namespace

// The picture of --image, read before the window opens, with where to begin.
struct PictureStart {
    GreyImage picture;
    QString name;
    BlockPlace block;
    int quality = kDefaultQuality;
};

int WinMain(int argc, char* argv[], const StartState& start, std::optional<PictureStart> picture)
{
    platform::Application application(argc, argv);
    try {
        application.Initialize();
        application.CreateForm(Form1);
        ApplyStartState(start, *Form1);
        if (picture)
            Form1->OpenImageBlock(std::move(picture->picture), picture->name, picture->block.col,
                                  picture->block.row, picture->quality);
        application.Run();
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
    return 0;
}

int main(int argc, char* argv[])
{
    const ParsedCommandLine parsed = ParseCommandLine(ArgumentList(argc, argv));
    if (!parsed.line) {
        std::cerr << parsed.error << '\n'
                  << EntryText::tr("Try '%1 --help' for more information.").arg(DCT_PROGRAM_NAME).toStdString()
                  << '\n';
        return 2;
    }
    const CommandLine& line = *parsed.line;
    if (line.help || line.version) {
        std::cout << (line.help ? HelpText() : VersionText()).toStdString() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (!line.outputs.empty())
        return RunHeadless(line, argc, argv);
    // The window's picture is read first, so a bad one is a bad command line
    // whether or not there is a display.
    std::optional<PictureStart> picture;
    if (line.image) {
        try {
            picture = PictureStart{ReadGreyImage(*line.image),
                                   QFileInfo(QFile::decodeName(QByteArray::fromStdString(*line.image))).fileName(),
                                   line.block, line.quality.value_or(kDefaultQuality)};
            CheckBlockInside(picture->picture, line.block);
        } catch (const std::runtime_error& error) {
            std::cerr << DCT_PROGRAM_NAME << ": " << error.what() << '\n';
            return 2;
        }
    }
    if (!WindowCanOpen(line.platformAsked, std::getenv)) {
        std::cerr << DCT_PROGRAM_NAME << ": "
                  << EntryText::tr("cannot open the window: no display, as neither DISPLAY nor WAYLAND_DISPLAY is "
                                   "set (--print, --coefficients and --plot need none)")
                         .toStdString()
                  << '\n';
        return 1;
    }
    return WinMain(argc, argv, line.start, std::move(picture));
}
