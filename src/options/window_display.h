// Whether Qt has anywhere to show a window. Without a display it would abort
// with a core dump; the program would rather say so and stop.
#pragma once

#include <functional>

namespace options {

// What getenv gives for a name: the value, or null when it is not set.
using Environment = std::function<const char*(const char* name)>;

// True when a platform was asked for, on the command line or in
// QT_QPA_PLATFORM, or when DISPLAY or WAYLAND_DISPLAY names a display.
bool WindowCanOpen(bool platformAsked, const Environment& environment);

} // namespace options
