// A window's content in a scroll area that fills the window: where the screen
// cannot show the window whole, the window is made smaller than its content,
// which then scrolls, rather than cut.
#pragma once

class QWidget;

namespace lessons {

// The widget window lays its parts out on, inside the scroll area. Until the
// window is smaller than the content, nothing scrolls and the window's size
// hint is the content's, as if the content were the window's own.
QWidget* AddScrolledContent(QWidget& window);

} // namespace lessons
