/*
 * Decides whether a window can open; a variable set to an empty string counts as unset.
 */
#include "options/window_display.h"

namespace options {

bool WindowCanOpen(bool platformAsked, const Environment& environment)
{
    const auto set = [&](const char* name) {
        const char* value = environment(name);
        return value && *value;
    };
    return platformAsked || set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace options
