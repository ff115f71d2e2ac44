/*
 * Ties a window to the state's Changed signal and makes, on first request, the scrolling widget
 * that a derived window's layout goes on.
 */
#include "lessons/common/lesson_window.h"

#include "lessons/common/scrolled_content.h"

#include <QLayout>
#include <QStyle>

namespace lessons {

LessonWindow::LessonWindow(LessonState& state, QWidget* owner, const QString& title)
    : ExtraWindow(owner, title), state_(state)
{
    // The window is the connection's context, so its end also ends the calls. A derived
    // constructor does its own first fill, since Refresh waits for a change.
    connect(&state, &LessonState::Changed, this, [this](LessonState::Changes what) { Refresh(what); });
}

QWidget* LessonWindow::Content()
{
    // Made once: a second call would add another scroll area to the window.
    if (!content_)
        content_ = AddScrolledContent(*this);
    return content_;
}

void LessonWindow::KeepWindowMargins(QLayout& layout) const
{
    // The style gives a window's layout wider margins than a child's.
    const auto metric = [this](QStyle::PixelMetric which) { return style()->pixelMetric(which, nullptr, this); };
    layout.setContentsMargins(metric(QStyle::PM_LayoutLeftMargin), metric(QStyle::PM_LayoutTopMargin),
                              metric(QStyle::PM_LayoutRightMargin), metric(QStyle::PM_LayoutBottomMargin));
}

void LessonWindow::Name(std::initializer_list<std::pair<QObject*, const char*>> parts)
{
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));
}

} // namespace lessons
