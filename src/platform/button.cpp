#include "button.h"

#include <QEvent>

namespace platform {

bool Button::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && isEnabled())
        setFocus(Qt::ShortcutFocusReason);
    return QPushButton::event(event);
}

} // namespace platform
