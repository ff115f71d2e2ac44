// Keeps a window that is about to open on the screen it opens on.
#pragma once

class QWidget;

namespace platform {

// Moves window, not yet shown, just far enough for it to lie wholly on the
// available area of the screen at its position (or the primary screen when
// no screen is there), at whatever scale that screen has. A window that
// already fits stays where it is.
void MoveOntoScreen(QWidget& window);

// Moves window to the right of owner, a small gap apart, where it fits on
// owner's screen; else to its left where it fits there; else as near the
// right as the screen allows, over owner.
void PlaceBeside(QWidget& window, const QWidget& owner);

} // namespace platform
