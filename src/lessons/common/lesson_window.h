// A lesson's window: a window beside the main one that follows the lesson
// state. Every change of the state reaches it through Refresh, once per
// event, with what changed.
#pragma once

#include "lessons/common/extra_window.h"
#include "lessons/common/lesson_state.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

class QLayout;

namespace lessons {

class LessonWindow : public ExtraWindow {
    Q_OBJECT

public:
    // state must outlive the window.
    LessonWindow(LessonState& state, QWidget* owner, const QString& title);

protected:
    virtual void Refresh(LessonState::Changes what) = 0;

    LessonState& State() const { return state_; }

    // What a window lays its parts out on instead of itself: its content,
    // which scrolls where the screen cannot show the window whole.
    QWidget* Content();
    // The layout of the content, with the margins the window's own would
    // have had, so every part stays where it was.
    template <class Layout>
    Layout* ContentLayout()
    {
        auto* layout = new Layout(Content());
        KeepWindowMargins(*layout);
        return layout;
    }

    // The window's parts are its own; their object names are how tests and
    // tools find them.
    static void Name(std::initializer_list<std::pair<QObject*, const char*>> parts);
    // A row of parts as name0, name1, ...
    template <class Part, std::size_t N>
    static void NameRow(const std::array<Part*, N>& parts, const char* name)
    {
        for (std::size_t i = 0; i < N; ++i)
            parts[i]->setObjectName(QLatin1String(name) + QString::number(i));
    }

private:
    void KeepWindowMargins(QLayout& layout) const;

    LessonState& state_;
    QWidget* content_ = nullptr;
};

} // namespace lessons
