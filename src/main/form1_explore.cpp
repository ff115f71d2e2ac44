// The bindings of what goes beyond typing: the mouse on the plot, the plot's
// menu, the basis and help windows, with the keys that reach them.
#include "form1.h"

#include "help_window.h"
#include "paint_box.h"

#include <QDir>
#include <QKeySequence>
#include <QShortcut>

namespace {

// The two null pointers leave out the slots a shortcut could call by itself; the caller binds
// activated instead. With WindowShortcut the key works whichever control in the window has the
// focus.
QShortcut* WindowKey(QWidget* window, const QKeySequence& key)
{
    return new QShortcut(key, window, nullptr, nullptr, Qt::WindowShortcut);
}

} // namespace

void TForm1::BindExploreEvents()
{
    Bind(PaintBox1, &platform::PaintBox::MouseDown, &TForm1::PaintBox1MouseDown);
    Bind(PaintBox1, &platform::PaintBox::MouseMove, &TForm1::PaintBox1MouseMove);
    Bind(PaintBox1, &platform::PaintBox::MouseUp, &TForm1::PaintBox1MouseUp);
    Bind(PaintBox1, &platform::PaintBox::KeyDown, &TForm1::PaintBox1KeyDown);
    Bind(PaintBox1, &platform::PaintBox::Hint, &TForm1::PaintBox1Hint);
    Bind(PaintBox1, &platform::PaintBox::ContextPopup, &TForm1::PaintBox1ContextPopup);
    BuildPlotMenu();
    // Each key needs a shortcut of its own, but both lead to the same handler.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        Bind(WindowKey(this, key), &QShortcut::activated, &TForm1::MenuKeyPress);
    Bind(WindowKey(this, QKeySequence(Qt::Key_F1)), &QShortcut::activated, &TForm1::HelpKeyPress);
    Bind(WindowKey(this, QKeySequence(Qt::Key_F2)), &QShortcut::activated, &TForm1::BasisFunctionsClick);
}

void TForm1::HelpKeyPress(QObject*)
{
    // Created at the first F1 and reused at later ones.
    if (!help_)
        help_ = new HelpWindow(this);
    // The path is worked out at each press from the current directory, which need not be the
    // program's own folder.
    help_->ShowFor(QDir::current().absoluteFilePath("text.txt"));
}
