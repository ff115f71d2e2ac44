#include "button.h"

#include <QEvent>

bool Button::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && isEnabled())
        setFocus(Qt::ShortcutFocusReason);
    return QPushButton::event(event);
}
