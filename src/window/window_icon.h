// The program's icon for its windows, from the PNG sizes drawn at build time.
#pragma once

#include <QIcon>

// Every size the resource holds, 16, 32 and 48 pixels, read at once: the X11
// platform hands them all to the window manager when the window is shown.
QIcon WindowIcon();
