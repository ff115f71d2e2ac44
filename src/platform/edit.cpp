#include "platform/edit.h"

#include <QFocusEvent>

#include <limits>

namespace platform {

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    // Qt's default cap of 32767 characters would cut a long paste in silence
    // and so change the number it stands for.
    setMaxLength(std::numeric_limits<int>::max());
    // Text dropped from another program would land without the focus, so no
    // exit would ever take it over: the field would show a number used nowhere.
    setAcceptDrops(false);
}

void Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    emit Exit();
}

} // namespace platform
