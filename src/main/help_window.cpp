/*
 * Builds the help window, places it next to its owner and refills its text each time it is asked
 * for. The constructor sets the size before placing, because the placing works from that size.
 * Later showings keep whatever position the window has.
 */
#include "help_window.h"

#include "help_text.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 560;
constexpr int kGap = 8;

} // namespace

// The owner is dereferenced here, so it must not be null. As parent it also deletes this window,
// which Qt::Window keeps a top-level one.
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
    PlaceBeside(*owner);
}

void HelpWindow::PlaceBeside(const QWidget& owner)
{
    // Right of the main window where the screen has room, so the plot it
    // explains stays in view; a window manager may still place it otherwise.
    const QRect owned = owner.frameGeometry();
    QRect place(owned.topRight() + QPoint(kGap, 0), size());
    if (const QScreen* screen = owner.screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen whose right edge is 1919, an owner ending at 1499 gives left 1507 and right
        // 2106, so the window moves back to left 1320 and overlaps the owner.
        if (place.right() > room.right())
            place.moveRight(room.right());
        if (place.bottom() > room.bottom())
            place.moveBottom(room.bottom());
        // Applied last so that a window larger than the screen keeps its top left corner visible
        // and overflows to the right and below.
        place.moveTopLeft(QPoint(std::max(place.left(), room.left()), std::max(place.top(), room.top())));
    }
    move(place.topLeft());
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget does not close on Escape as a QDialog does.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpWindow::ShowFor(const QString& exportPath)
{
    Text->setHtml(HelpHtml(exportPath));
    // On a window already open show() changes nothing, so raising and activating bring it forward.
    show();
    raise();
    activateWindow();
}
