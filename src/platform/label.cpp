#include "platform/label.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::SetCaption(const std::string& caption)
{
    caption_ = QString::fromStdString(caption);
    // A screen reader gets the whole text, however much of it shows.
    setAccessibleDescription(caption_);
    NameForScreenReader();
    ShowCaption();
}

void Label::SetSpokenName(const QString& name)
{
    spokenName_ = name;
    NameForScreenReader();
}

// Screen readers speak a label's name and seldom its description, so the
// value goes into the name: "Coefficient 0: -271.8826".
void Label::NameForScreenReader()
{
    if (spokenName_.isEmpty())
        return;
    setAccessibleName(QCoreApplication::translate("platform::Label", "%1: %2").arg(spokenName_, caption_));
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowCaption();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ShowCaption();
}

void Label::ShowCaption()
{
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    if (metrics.horizontalAdvance(caption_) <= room) {
        setText(caption_);
        setToolTip(QString());
    } else {
        setText(metrics.elidedText(caption_, Qt::ElideRight, room));
        setToolTip(caption_);
    }
}

} // namespace platform
