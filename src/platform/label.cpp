#include "label.h"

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
    ShowCaption();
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
