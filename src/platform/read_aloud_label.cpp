/*
 * Shows a text and renames the label to match; until the first Show its name is the heading alone.
 */
#include "platform/read_aloud_label.h"

#include <QCoreApplication>

namespace platform {

ReadAloudLabel::ReadAloudLabel(const QString& heading, QWidget* parent) : QLabel(parent), heading_(heading)
{
    setTextFormat(Qt::PlainText);
    setAccessibleName(heading_);
}

void ReadAloudLabel::Show(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    // One arg call fills both places, so a %2 inside the heading is not itself replaced.
    setAccessibleName(QCoreApplication::translate("platform::ReadAloudLabel", "%1: %2").arg(heading_, text));
}

} // namespace platform
