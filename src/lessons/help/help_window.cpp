#include "lessons/help/help_window.h"

#include "lessons/help/help_text.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace lessons::help {

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 560;

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : ExtraWindow(owner, tr("Discrete Cosine Transform Help"))
{
    setObjectName("HelpWindow");
    resize(kWidth, kHeight);
    Text = new QTextBrowser(this);
    Text->setObjectName("HelpText");
    Text->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text);
}

void HelpWindow::ShowFor(const QString& exportPath)
{
    Text->setHtml(HelpHtml(exportPath));
    // Beside the main window where the screen has room, so the plot it
    // explains stays in view; a window manager may still place it otherwise.
    ShowBeside();
}

} // namespace lessons::help
