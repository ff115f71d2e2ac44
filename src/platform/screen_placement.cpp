#include "platform/screen_placement.h"

#include "desktop/placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace platform {

namespace {

desktop::Box ToBox(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

bool Framed(const QWidget& window)
{
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
}

// The window manager's frame around window, or around like while window has
// none yet; none without a window manager. Before a window is shown its
// frame geometry is its client area.
desktop::Margins FrameMargins(const QWidget& window, const QWidget* like)
{
    const QWidget* framed = Framed(window) ? &window : (like && Framed(*like) ? like : nullptr);
    if (!framed)
        return {};
    const QRect frame = framed->frameGeometry();
    const QRect client = framed->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The client area of window: a window not yet shown is placed by its
// frame's corner, as the window manager will place it.
desktop::Box ClientBox(const QWidget& window, const desktop::Margins& margins)
{
    if (window.isVisible())
        return ToBox(window.geometry());
    // A window never resized opens at the size it asks for.
    const QSize size = window.testAttribute(Qt::WA_Resized) ? window.size()
                                                             : window.sizeHint().expandedTo(window.minimumSize());
    return {window.x() + margins.left, window.y() + margins.top, size.width(), size.height()};
}

void Apply(QWidget& window, const desktop::Box& client, const desktop::Margins& margins)
{
    // Even at the size it has: a window not yet resized would take another
    // when shown.
    window.resize(client.width, client.height);
    window.move(client.left - margins.left, client.top - margins.top);
}

const QScreen* ScreenOf(const QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return screen ? screen : window.screen();
}

desktop::Box AreaOf(const QScreen* screen)
{
    return screen ? ToBox(screen->availableGeometry()) : desktop::Box{0, 0, 1 << 20, 1 << 20};
}

// Runs its work once, when its window is first exposed, then goes.
class OnScreenWatch : public QObject {
public:
    OnScreenWatch(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then))
    {
        window.installEventFilter(this);
        if (window.windowHandle())
            window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The native window exists from the widget's show on.
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle())
            window_.windowHandle()->installEventFilter(this);
        if (event->type() == QEvent::Expose && Framed(window_)) {
            window_.removeEventFilter(this);
            window_.windowHandle()->removeEventFilter(this);
            const std::function<void()> then = std::move(then_);
            deleteLater();
            then();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> then_;
};

} // namespace

void MoveOntoScreen(QWidget& window, const QWidget* like)
{
    const desktop::Margins margins = FrameMargins(window, like);
    const desktop::Box client = ClientBox(window, margins);
    const desktop::Box placed = desktop::ClientOnScreen(client, margins, AreaOf(ScreenOf(window)));
    if (!(placed == client))
        Apply(window, placed, margins);
}

void PlaceBeside(QWidget& window, const QWidget& owner)
{
    std::vector<desktop::Box> open;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other != &owner && other->isVisible() && other->parentWidget() == &owner)
            open.push_back(ToBox(other->frameGeometry()));
    }
    const desktop::Margins margins = FrameMargins(window, &owner);
    const desktop::Box placed = desktop::ClientBeside(ClientBox(window, margins), margins, ToBox(owner.frameGeometry()),
                                                      open, AreaOf(ScreenOf(owner)));
    Apply(window, placed, margins);
}

void WhenOnScreen(QWidget& window, std::function<void()> then)
{
    if (window.isVisible() && !Framed(window))
        new OnScreenWatch(window, std::move(then));
    else
        then();
}

void KeepOnScreenOnceFramed(QWidget& window)
{
    if (!window.isVisible())
        return;
    // Where the frame was asked to go, before the window manager had its say.
    const QPoint asked = window.pos();
    WhenOnScreen(window, [&window, asked] {
        const desktop::Margins margins = FrameMargins(window, nullptr);
        const desktop::Box wanted{asked.x() + margins.left, asked.y() + margins.top, window.width(), window.height()};
        const desktop::Box placed = desktop::ClientOnScreen(wanted, margins, AreaOf(ScreenOf(window)));
        if (!(placed == ToBox(window.geometry())))
            Apply(window, placed, margins);
    });
}

} // namespace platform
