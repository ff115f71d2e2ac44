/*
 * Builds a fresh list of the options Qt reads itself, as QCommandLineOption objects with
 * translated help. The texts are looked up on each call, so they follow the translators installed
 * by then.
 */
#include "cli/qt_options.h"

#include <QCoreApplication>

namespace {

// Gives the free function below a tr of its own; QtOptions is the context its translations are
// filed under, so renaming it would lose them.
class QtOptionsText {
    Q_DECLARE_TR_FUNCTIONS(QtOptions)
};

} // namespace

QList<QCommandLineOption> QtStandardOptions()
{
    using T = QtOptionsText;
    // An entry without a third text, such as reverse, is a switch that takes no value.
    return {
        {"platform", T::tr("Platform plugin to show the window with, such as xcb, wayland or offscreen."),
         T::tr("name[:options]")},
        {"platformpluginpath", T::tr("Where to look for platform plugins."), T::tr("path")},
        {"platformtheme", T::tr("Platform theme."), T::tr("theme")},
        {"plugin", T::tr("An additional plugin to load; may be given more than once."), T::tr("plugin")},
        {"qwindowgeometry", T::tr("Geometry of the window, as in 435x452+500+139."), T::tr("geometry")},
        {"qwindowicon", T::tr("Icon of the window."), T::tr("icon")},
        {"qwindowtitle", T::tr("Title of the window."), T::tr("title")},
        {"reverse", T::tr("Lay the window out from right to left.")},
        {"session", T::tr("Restore the application from an earlier session."), T::tr("session")},
        {"display", T::tr("X display to use, instead of $DISPLAY."), T::tr("display")},
        {"geometry", T::tr("The same as --qwindowgeometry, on X11."), T::tr("geometry")},
        {"style", T::tr("Widget style, such as Fusion or Windows."), T::tr("style")},
        {"stylesheet", T::tr("A style sheet for the widgets."), T::tr("file")},
        {"widgetcount", T::tr("Report at exit how many widgets were left undestroyed.")},
        {"qmljsdebugger", T::tr("Activates the QML/JS debugger."), T::tr("value")},
    };
}
