// Keeps a window on the screen it opens on, frame and all.
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Moves window, not yet shown, and shrinks it where it must, so that its
// frame lies wholly on the available area of the screen at its position (or
// the primary screen when no screen is there), at whatever scale that screen
// has. A window whose frame fits stays where it is. The frame is the one the
// window manager drew around window once shown, or around like before.
void MoveOntoScreen(QWidget& window, const QWidget* like = nullptr);

// Sizes window to fit owner's screen and moves it beside owner, covering
// neither owner nor owner's other visible windows while the screen has room
// (the rule is desktop's PlacedBeside); its frame is taken to be owner's
// until it has one of its own.
void PlaceBeside(QWidget& window, const QWidget& owner);

// Runs then once window is on screen, framed by the window manager: at once
// where it is already, or where it is not shown at all and nothing will come.
void WhenOnScreen(QWidget& window, std::function<void()> then);

// Once window is on screen, moves it onto its screen again by the frame it
// really has, where that frame is not as foreseen and does not fit.
void KeepOnScreenOnceFramed(QWidget& window);

} // namespace platform
