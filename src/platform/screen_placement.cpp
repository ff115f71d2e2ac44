#include "platform/screen_placement.h"

#include "desktop/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

Box ToBox(const QRect& rect)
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
    const Box moved = MovedInto(ToBox(window.frameGeometry()), ToBox(screen->availableGeometry()));
    window.move(moved.left, moved.top);
}

void PlaceBeside(QWidget& window, const QWidget& owner)
{
    constexpr int gap = 8;
    const QRect beside = owner.frameGeometry();
    const QSize size = window.frameGeometry().size();
    const QRect right(QPoint(beside.right() + 1 + gap, beside.top()), size);
    const QRect left(QPoint(beside.left() - gap - size.width(), beside.top()), size);
    const QScreen* screen = owner.screen();
    if (!screen) {
        window.move(right.topLeft());
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect chosen = !room.contains(right) && room.contains(left) ? left : right;
    const Box moved = MovedInto(ToBox(chosen), ToBox(room));
    window.move(moved.left, moved.top);
}

} // namespace platform
