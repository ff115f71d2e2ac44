#include "platform/headless_application.h"

#include <QStyle>

#include <cstdio>
#include <stdexcept>

namespace {

// A script reads standard error for what went wrong with its outputs; Qt's
// remarks on its own set-up, such as a missing runtime directory, are noise
// there. What Qt finds critical still shows.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

constexpr const char* kPlatformOption = "-platform";
constexpr const char* kOffscreen = "offscreen";

} // namespace

namespace platform {

HeadlessApplication::HeadlessApplication(bool draws, int& argc, char** argv)
{
    if (!draws)
        return;
    // Qt takes the last -platform it finds, so this one wins over any other;
    // the rest of Qt's options, a style among them, still count.
    arguments_.assign(argv, argv + argc);
    // Qt's argv is char**, yet it never writes the strings it is given.
    arguments_.push_back(const_cast<char*>(kPlatformOption));
    arguments_.push_back(const_cast<char*>(kOffscreen));
    argumentCount_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
    // A desktop's theme, dark perhaps, comes in through the environment; the
    // picture keeps the default colours whatever desktop it is made on.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    earlierHandler_ = qInstallMessageHandler(QuietHandler);
    qt_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
}

HeadlessApplication::~HeadlessApplication()
{
    if (!qt_)
        return;
    qt_.reset();
    qInstallMessageHandler(earlierHandler_);
}

QPalette HeadlessApplication::LightPalette() const
{
    if (!qt_)
        throw std::logic_error("no application for drawing");
    return QApplication::palette();
}

} // namespace platform
