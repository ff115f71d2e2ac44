/*
 * Lists the options Qt reads itself as plain rules, so that the reader accepts them and the help
 * can show them. No rule here sets once, notWith, needs or a check, so repeated options and odd
 * values are not refused by these rules.
 */
#include "commands/command_line.h"

namespace commands {

std::vector<OptionRule> QtStandardOptions()
{
    // An empty valueName makes TakesValue false: reverse is a switch, and --reverse=x is refused
    // as an unexpected value, while platform takes xcb from after "=" or from the next argument.
    const auto option = [](std::string name, std::string help, std::string valueName = {}) {
        return OptionRule{.names = {std::move(name)}, .help = std::move(help), .valueName = std::move(valueName)};
    };
    return {
        option("platform", "Platform plugin to show the window with, such as xcb, wayland or offscreen.",
               "name[:options]"),
        option("platformpluginpath", "Where to look for platform plugins.", "path"),
        option("platformtheme", "Platform theme.", "theme"),
        option("plugin", "An additional plugin to load; may be given more than once.", "plugin"),
        option("qwindowgeometry", "Geometry of the window, as in 435x452+500+139.", "geometry"),
        option("qwindowicon", "Icon of the window.", "icon"),
        option("qwindowtitle", "Title of the window.", "title"),
        option("reverse", "Lay the window out from right to left."),
        option("session", "Restore the application from an earlier session.", "session"),
        option("display", "X display to use, instead of $DISPLAY.", "display"),
        option("geometry", "The same as --qwindowgeometry, on X11.", "geometry"),
        option("style", "Widget style, such as Fusion or Windows.", "style"),
        option("stylesheet", "A style sheet for the widgets.", "file"),
        option("widgetcount", "Report at exit how many widgets were left undestroyed."),
        option("qmljsdebugger", "Activates the QML/JS debugger.", "value"),
    };
}

} // namespace commands
