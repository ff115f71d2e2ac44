/*
 * Writes the outputs with Qt set up first, turning a thrown standard exception into a message and
 * an exit status.
 */
#include "cli/headless_run.h"

#include "cli/qt_picture_work.h"
#include "platform/headless_application.h"
#include "text_commands/output_run.h"

#include <exception>

namespace cli {

int RunHeadless(const commands::CommandLine& line, int& argc, char** argv)
{
    try {
        const platform::HeadlessApplication application(text_commands::NeedsPictures(line), argc, argv);
        // Keeps a reference to application, so it must be declared after it.
        const QtPictureWork pictures(application);
        return text_commands::WriteOutputs(line, pictures);
    } catch (const std::exception& error) {
        return text_commands::Say(error.what(), 1);
    }
}

} // namespace cli
