// Keeps a window that is about to open on the screen it opens on.
#pragma once

class QWidget;

namespace platform {

// Moves window, not yet shown, just far enough for it to lie wholly on the
// available area of the screen at its position (or the primary screen when
// no screen is there), at whatever scale that screen has. A window that
// already fits stays where it is.
void MoveOntoScreen(QWidget& window);

// Sizes window to fit owner's screen and moves it beside owner, covering
// neither owner nor owner's other visible windows while the screen has room
// (the rule is desktop's PlacedBeside).
void PlaceBeside(QWidget& window, const QWidget& owner);

} // namespace platform
