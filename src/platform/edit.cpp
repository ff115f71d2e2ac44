#include "edit.h"

#include "handler_call.h"

#include <QFocusEvent>

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            CallHandler([this] { OnChange(this); });
    });
}

void Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening the context menu leaves the
    // typing unfinished; only a move to another control ends it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (OnExit)
        CallHandler([this] { OnExit(this); });
}
