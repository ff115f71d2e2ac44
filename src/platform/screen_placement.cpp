#include "platform/screen_placement.h"

#include "desktop/placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace platform {

namespace {

desktop::Box ToBox(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

} // namespace

void MoveOntoScreen(QWidget& window)
{
    QScreen* screen = QGuiApplication::screenAt(window.pos());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    // Before the window is first shown its frame is not known yet and the
    // frame geometry is the client area; afterwards it includes the frame.
    const desktop::Box moved = desktop::MovedInto(ToBox(window.frameGeometry()), ToBox(screen->availableGeometry()));
    window.move(moved.left, moved.top);
}

void PlaceBeside(QWidget& window, const QWidget& owner)
{
    std::vector<desktop::Box> open;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other != &owner && other->isVisible() && other->parentWidget() == &owner)
            open.push_back(ToBox(other->frameGeometry()));
    }
    const QScreen* screen = owner.screen();
    const desktop::Box area = screen ? ToBox(screen->availableGeometry()) : desktop::Box{0, 0, 1 << 20, 1 << 20};
    // The frame a window manager adds is not known before the window is shown.
    const QSize frame = window.frameGeometry().size() - window.size();
    const desktop::Box placed =
        desktop::PlacedBeside(ToBox(window.frameGeometry()), ToBox(owner.frameGeometry()), open, area);
    window.resize(placed.width - frame.width(), placed.height - frame.height());
    window.move(placed.left, placed.top);
}

} // namespace platform
