/*
 * Gives a window its closing keys and its way of opening. ShowBeside waits for the owner to be on
 * screen and then runs ShowNow, which places the window on the first showing only and afterwards
 * just brings it to the front.
 */
#include "lessons/common/extra_window.h"

#include "platform/screen_placement.h"

#include <QKeyEvent>
#include <QPointer>
#include <QKeySequence>
#include <QShortcut>

namespace lessons {

namespace {

QShortcut* WindowKey(QWidget* window, const QKeySequence& key)
{
    return new QShortcut(key, window, nullptr, nullptr, Qt::WindowShortcut);
}

} // namespace

ExtraWindow::ExtraWindow(QWidget* owner, const QString& title) : QWidget(owner, Qt::Window)
{
    setWindowTitle(title);
    connect(WindowKey(this, QKeySequence(Qt::CTRL | Qt::Key_W)), &QShortcut::activated, this, &QWidget::close);
}

void ExtraWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void ExtraWindow::ShowBeside()
{
    if (!parentWidget()) {
        ShowNow();
        return;
    }
    // The window may be destroyed while the owner is still awaited; the QPointer is then null and
    // nothing is shown.
    platform::WhenOnScreen(*parentWidget(), [window = QPointer<ExtraWindow>(this)] {
        if (window)
            window->ShowNow();
    });
}

void ExtraWindow::ShowNow()
{
    const bool first = !placed_;
    if (first && parentWidget())
        platform::PlaceBeside(*this, *parentWidget());
    // Set even without an owner, so later showings leave the position alone.
    placed_ = true;
    show();
    raise();
    activateWindow();
    // The frame foreseen was the owner's; this window's own may differ.
    if (first)
        platform::KeepOnScreenOnceFramed(*this);
}

} // namespace lessons
