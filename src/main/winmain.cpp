/*
 * Parses the command line and then takes one of three ways: print help or version, write outputs
 * without a window, or open the main window. A usage error exits with 2, and a missing display or
 * failed printing with 1. The order matters: outputs are handled before the display check because
 * they need no display.
 */
#include "application.h"
#include "command_line.h"
#include "form1.h"
#include "form_start_state.h"
#include "headless_run.h"
#include "window_display.h"

#include <QCoreApplication>

#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

// Gives the free functions below a tr() with the translation context Entry.
class EntryText {
    Q_DECLARE_TR_FUNCTIONS(Entry)
};

QStringList ArgumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int WinMain(int argc, char* argv[], const StartState& start)
{
    // Constructed outside the try block so that it still exists when the handler shows the error.
    platform::Application application(argc, argv);
    try {
        application.Initialize();
        application.CreateForm(Form1);
        // Form1 is dereferenced here, so the form has to be created first.
        ApplyStartState(start, *Form1);
        application.Run();
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
    return 0;
}

int main(int argc, char* argv[])
{
    CommandLine line;
    try {
        line = ParseCommandLine(ArgumentList(argc, argv));
    } catch (const UsageError& error) {
        std::cerr << error.what() << '\n'
                  << EntryText::tr("Try '%1 --help' for more information.").arg(DCT_PROGRAM_NAME).toStdString()
                  << '\n';
        return 2;
    }
    if (line.help || line.version) {
        // The flush makes a failed write, such as to a full disk, show in the stream's state
        // before the exit code is taken from it.
        std::cout << (line.help ? HelpText() : VersionText()).toStdString() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (!line.outputs.empty())
        return RunHeadless(line, argc, argv);
    if (!WindowCanOpen(line.platformAsked, std::getenv)) {
        std::cerr << DCT_PROGRAM_NAME << ": "
                  << EntryText::tr("cannot open the window: no display, as neither DISPLAY nor WAYLAND_DISPLAY is "
                                   "set (--print, --coefficients and --plot need none)")
                         .toStdString()
                  << '\n';
        return 1;
    }
    return WinMain(argc, argv, line.start);
}
