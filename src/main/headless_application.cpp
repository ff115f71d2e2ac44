#include "headless_application.h"

#include <QStyle>

#include <algorithm>
#include <stdexcept>

namespace {

bool Draws(const CommandLine& line)
{
    return std::any_of(line.outputs.begin(), line.outputs.end(),
                       [](const HeadlessOutput& output) { return output.kind == HeadlessOutput::Kind::Plot; });
}

// A script reads standard error for what went wrong with its outputs; Qt's
// remarks on its own set-up, such as a missing runtime directory, are noise
// there. What Qt finds critical still shows.
QtMessageHandler qtHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        if (qtHandler)
            qtHandler(type, context, message);
}

char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

} // namespace

HeadlessApplication::HeadlessApplication(const CommandLine& line, int& argc, char** argv)
{
    if (!Draws(line))
        return;
    // Qt takes the last -platform it finds, so this one wins over any other;
    // the rest of Qt's options, a style among them, still count.
    arguments_.assign(argv, argv + argc);
    arguments_.push_back(kPlatformOption);
    arguments_.push_back(kOffscreen);
    argumentCount_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
    // A desktop's theme, dark perhaps, comes in through the environment; the
    // picture keeps the default colours whatever desktop it is made on.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qtHandler = qInstallMessageHandler(QuietHandler);
    qt_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
}

HeadlessApplication::~HeadlessApplication()
{
    qt_.reset();
    if (qtHandler)
        qInstallMessageHandler(qtHandler);
}

QPalette HeadlessApplication::LightPalette() const
{
    if (!qt_)
        throw std::logic_error("no application for drawing");
    return QApplication::palette();
}
