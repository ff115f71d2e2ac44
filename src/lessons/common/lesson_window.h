// A lesson's window: a window beside the main one that follows the lesson
// state. Every change of the state reaches it through Refresh, once per
// event, with what changed.
#pragma once

#include "lessons/common/extra_window.h"
#include "lessons/common/lesson_state.h"

class LessonWindow : public ExtraWindow {
    Q_OBJECT

public:
    // state must outlive the window.
    LessonWindow(LessonState& state, QWidget* owner, const QString& title);

protected:
    virtual void Refresh(LessonState::Changes what) = 0;

    LessonState& State() const { return state_; }

private:
    LessonState& state_;
};
