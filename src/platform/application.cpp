#include "platform/application.h"

#include "platform/handler_call.h"
#include "platform/screen_placement.h"

namespace platform {

Application::Application(int& argc, char** argv) : qt_(argc, argv) {}

Application::~Application() = default;

void Application::Initialize()
{
    QApplication::setApplicationName("dct-teacher");
    QApplication::setApplicationDisplayName("Discrete Cosine Transform");
    QApplication::setDesktopFileName("io.github.dct_teacher");
}

void Application::Run()
{
    if (mainForm_) {
        MoveOntoScreen(*mainForm_);
        mainForm_->show();
    }
    QApplication::exec();
}

void Application::ShowException(const std::exception& error)
{
    ShowErrorBox(error.what());
}

} // namespace platform
