// The program's icon for its windows, from the sizes drawn at build time.
#pragma once

#include <QIcon>

namespace lessons {

// Every size it holds, 16, 32 and 48 pixels, made at once: the X11
// platform hands them all to the window manager when the window is shown.
QIcon WindowIcon();

} // namespace lessons
