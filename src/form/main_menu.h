// The main window's menu bar, which shows a class every lesson without the
// help: the lessons in the order of their keys, then the help, from the very
// actions that serve their keys and the plot's menu.
#pragma once

class QMenuBar;
class QWidget;

namespace lessons {
class LessonList;
} // namespace lessons

// Puts the bar above window's client area, drawn in the window itself under
// every desktop; the client area keeps its size and every control its place
// there, so the window grows by the bar's height.
QMenuBar* AddMainMenu(QWidget& window, const lessons::LessonList& lessons);

// The bar's height over a client area as wide as window's.
int MainMenuHeight(const QWidget& window);
