// A lesson read whole brought back into the lessons' windows: the row's
// quantisation, Build the Signal's target, the Image Block lesson's picture,
// table and block, and which windows are open.
#pragma once

namespace lessons {

class LessonList;
class LessonState;
struct OpenedLesson;

// The main window's part, the row, is the form's to bring back first. A
// lesson's window that was never made is made only when the lesson differs
// from its start; the windows the lesson lists open beside the main window
// once it is on the screen, and the others close.
void RestoreLessonWindows(LessonList& lessons, LessonState& state, const OpenedLesson& opened);

} // namespace lessons
