#include "platform/application.h"

#include "platform/deferred_icon_style.h"
#include "platform/failure_message.h"
#include "platform/handler_call.h"
#include "platform/screen_placement.h"

namespace platform {

Application::Application(int& argc, char** argv) : qt_(argc, argv) {}

Application::~Application() = default;

void Application::Initialize()
{
    QApplication::setApplicationName("dct-teacher");
    // No display name: Qt would add it to every window's title, and the help
    // window's would say the program's name twice.
    QApplication::setDesktopFileName("io.github.dct_teacher");
    DeferStyleIcons();
}

void Application::Run()
{
    if (mainForm_) {
        MoveOntoScreen(*mainForm_);
        mainForm_->show();
        KeepOnScreenOnceFramed(*mainForm_);
    }
    QApplication::exec();
}

void Application::ShowException(const std::exception& error)
{
    ShowErrorBox(ErrorMessage(error));
}

} // namespace platform
