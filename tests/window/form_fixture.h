#pragma once

#include "dct/dct.h"
#include "form/form1.h"

#include <QAction>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

// Counts how often a widget is painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched);
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A fresh window, shown and active, with the program's start-up state, run
// in a directory of its own so that printing touches nothing else.
class FormFixture {
public:
    FormFixture();
    ~FormFixture();

    TForm1& form() { return *form_; }
    QString WorkFile(const QString& name) const { return dir_.filePath(name); }

    // Lets every pending event run, then gives the paints that happened.
    int PaintsAfterPendingEvents();

    // Whether the plot was painted expected times since the last look, once
    // pending events have run. On Wayland the compositor paces paints with
    // frame callbacks of its own timing: a paint that is due is waited for
    // there, but one that is not due cannot be, so only "at least" holds.
    bool Painted(int expected);

private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<PaintCounter> counter_;
};

// The window is active and its focus widget has the keyboard: what a
// compositor must have done before keys typed reach the window.
bool HasKeyboard(const QWidget& window);

// On Wayland, waits until no window of the program awaits the compositor's
// answer to its last frame: Qt 6.4 may crash when a window goes while that
// answer arrives. A window asked for an update gets it only once the answer
// is in, and with nothing to repaint it sends no new frame to wait for.
void SettleFrames();

namespace platform {
class Edit;
} // namespace platform

// field holds typing not taken over yet, its sample still before; Tab then
// takes it over as after.
void TabTakesOverUnfinishedTyping(TForm1& form, platform::Edit* field, double before, double after);

// Puts the focus on field the way a user does it, with the keyboard.
void TabInto(TForm1& form, QWidget* field);

// The text of the next modal box to appear, which is then closed; empty if
// none comes within the wait.
QString NextModalBoxText(const std::function<void()>& action);

// A part of a window by its object name, as tools outside the window find
// it; null, with a warning, when the window has no such part.
template <class Part>
Part* PartOf(const QObject& window, const QString& name)
{
    auto* part = window.findChild<Part*>(name);
    if (!part)
        qWarning("no %s named %s", Part::staticMetaObject.className(), qPrintable(name));
    return part;
}

// The row of parts named name0 to name7.
template <class Part>
std::array<Part*, dct::kBlockLength> RowOf(const QObject& window, const QString& name)
{
    std::array<Part*, dct::kBlockLength> row{};
    for (std::size_t k = 0; k < row.size(); ++k)
        row[k] = PartOf<Part>(window, name + QString::number(k));
    return row;
}

// The form's client area, below its menu bar, in the form's coordinates;
// the form's controls and size rules are the client area's.
QRect ClientArea(const TForm1& form);
// Resizes the form so that its client area has size.
void ResizeClientArea(TForm1& form, QSize size);

// An entry of a menu as the menu shows it: its text with its "&" marks, then
// a tab and its key where it has one.
QString MenuText(const QAction& action);

// What a key that opens a window waits for before the test goes on.
enum class OpenedWhen { Exposed, Active };

// Presses key on the form and gives the window of that kind it opened, once
// shown or active; a warning says when it never was.
template <class Window>
Window* OpenWithKey(TForm1& form, Qt::Key key, OpenedWhen when = OpenedWhen::Active)
{
    QTest::keyClick(&form, key);
    auto* window = form.findChild<Window*>();
    const auto opened = [&] {
        return when == OpenedWhen::Active ? QTest::qWaitForWindowActive(window) : QTest::qWaitForWindowExposed(window);
    };
    if (window && !opened())
        qWarning("the %s was not %s", Window::staticMetaObject.className(),
                 when == OpenedWhen::Active ? "active" : "shown");
    return window;
}
