#include "window/help_window.h"

#include "window/help_text.h"
#include "platform/screen_placement.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 560;

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("HelpWindow");
    setWindowTitle(tr("Discrete Cosine Transform Help"));
    resize(kWidth, kHeight);
    Text = new QTextBrowser(this);
    Text->setObjectName("HelpText");
    Text->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text);
    // Beside the main window where the screen has room, so the plot it
    // explains stays in view; a window manager may still place it otherwise.
    platform::PlaceBeside(*this, *owner);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpWindow::ShowFor(const QString& exportPath)
{
    Text->setHtml(HelpHtml(exportPath));
    show();
    raise();
    activateWindow();
}
