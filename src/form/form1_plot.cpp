// The form's side of exploring the plot and of the plot's menu: the mouse
// goes to the explorer, and what the explorer and the menu ask for comes back
// here, where the model is written.
#include "form/form1.h"

#include "picture/plot_picture.h"
#include "platform/edit.h"
#include "platform/paint_box.h"
#include "form/plot_explorer.h"
#include "form/plot_menu.h"
#include "lessons/lesson_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>

// Needs the controls and Lessons to exist already: the explorer is handed PaintBox1 and the sample
// fields, and the menu is filled from the actions of Lessons. Both objects are created before the
// calls to Bind, because they are senders in some of them.
void TForm1::BindPlotEvents()
{
    Explorer = new PlotExplorer(*PaintBox1, State.Model(), SampleFields(), this);
    PlotMenu = new PlotContextMenu(this, Lessons->Actions());
    Bind(PaintBox1, &platform::PaintBox::MouseDown, &TForm1::PaintBox1MouseDown);
    Bind(PaintBox1, &platform::PaintBox::MouseMove, &TForm1::PaintBox1MouseMove);
    Bind(PaintBox1, &platform::PaintBox::MouseUp, &TForm1::PaintBox1MouseUp);
    Bind(PaintBox1, &platform::PaintBox::KeyDown, &TForm1::PaintBox1KeyDown);
    Bind(PaintBox1, &platform::PaintBox::Hint, &TForm1::PaintBox1Hint);
    Bind(PaintBox1, &platform::PaintBox::ContextPopup, &TForm1::PaintBox1ContextPopup);
    Bind(Explorer, &PlotExplorer::SampleDragged, &TForm1::ExplorerSampleDragged);
    Bind(Explorer, &PlotExplorer::DragCancelled, &TForm1::ExplorerDragCancelled);
    Bind(PlotMenu, &PlotContextMenu::ExampleChosen, &TForm1::ExampleClick);
    Bind(PlotMenu, &PlotContextMenu::CopyChosen, &TForm1::CopyPlotClick);
    Bind(PlotMenu, &PlotContextMenu::SaveChosen, &TForm1::SavePlotAsClick);
    // The window context lets either key open the menu whichever control of the window has the
    // focus. No slot is given to the constructor; the handler is attached through Bind, like the
    // others.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, this, nullptr, nullptr, Qt::WindowShortcut);
        Bind(shortcut, &QShortcut::activated, &TForm1::MenuKeyPress);
    }
}

void TForm1::PaintBox1MouseDown(QObject*, QPoint position, Qt::MouseButton button)
{
    Explorer->Press(position, button);
}

void TForm1::PaintBox1MouseMove(QObject*, QPoint position)
{
    Explorer->Move(position);
}

void TForm1::PaintBox1MouseUp(QObject*, QPoint, Qt::MouseButton button)
{
    Explorer->Release(button);
}

void TForm1::PaintBox1KeyDown(QObject*, int key)
{
    Explorer->Key(key);
}

void TForm1::PaintBox1Hint(QObject*, QPoint position)
{
    Explorer->ShowHint(position);
}

// EnterSample writes the value into the field and takes it back as if typed, so a drag to 57
// leaves "57" in the field and 57 in State. It does not compute anything itself, hence the call to
// SamplesChanged after it.
void TForm1::ExplorerSampleDragged(QObject*, std::size_t index, int value)
{
    EnterSample(index, value);
    SamplesChanged();
}

// EnterSample will not do here, because the field may have held typed text not yet taken: with
// sample 40 and "75" still pending, it would lose the "75" and clear the flag. Sample, text and
// flag are therefore put back separately, and Data1Exit can still take the pending text later. The
// flag is set after the text, so that the saved flag is what remains.
void TForm1::ExplorerDragCancelled(QObject*, std::size_t index, double sample, const std::string& text, bool modified)
{
    platform::Edit& field = *SampleFields().at(index);
    State.SetSample(index, sample);
    field.SetText(text);
    field.SetModified(modified);
    SamplesChanged();
}

void TForm1::PaintBox1ContextPopup(QObject*, QPoint globalPosition)
{
    // The menu takes the pointer: the release that would end a drag goes to it.
    Explorer->Cancel();
    PlotMenu->popup(globalPosition);
}

// A key press brings no pointer position, so the menu opens at the centre of the plot, converted
// to screen coordinates as popup needs.
void TForm1::MenuKeyPress(QObject*)
{
    Explorer->Cancel();
    PlotMenu->popup(PaintBox1->mapToGlobal(PaintBox1->rect().center()));
}

void TForm1::ExampleClick(QObject*, const dct::SampleBlock& samples)
{
    TakeSamples(samples);
}

void TForm1::CopyPlotClick(QObject*)
{
    // The tick of "Show All" is read from the box itself, as PaintBox1Paint does, so the copy
    // follows the same choice as the plot on the screen.
    QApplication::clipboard()->setImage(
        picture::PlotImage(PaintBox1->size(), State.Model(), CheckBox1->isChecked(), palette()));
}

void TForm1::SavePlotAsClick(QObject*, const QString& path)
{
    // The name goes to the system as the file dialog found it, not re-encoded.
    picture::SavePlotPicture(QFile::encodeName(path).toStdString(), PaintBox1->size(), State.Model(),
                             CheckBox1->isChecked(), palette());
}
