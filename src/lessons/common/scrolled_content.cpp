#include "lessons/common/scrolled_content.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace lessons {

namespace {

// Qt's scroll area asks for no more than a few dozen lines of text; the
// window opens at the content's own size, and the screen decides the rest.
class ContentScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    // Text that wraps makes the content's height depend on its width.
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return widget() ? widget()->heightForWidth(width) : -1; }
};

} // namespace

QWidget* AddScrolledContent(QWidget& window)
{
    auto* scroll = new ContentScrollArea(&window);
    scroll->setObjectName("ContentScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setObjectName("Content");
    // Never squeezed below the size it asks for, where columns and texts
    // would be cut: it scrolls instead.
    content->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    scroll->setWidget(content);
    // The window behind is filled already; the content would fill it again.
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return content;
}

} // namespace lessons
