/*
 * Gives a window test a live TForm1 in a temporary directory, with ways to drive and watch it. The
 * constructor shows the window, waits for the keyboard and then starts counting the paints of
 * PaintBox1; the destructor undoes this in reverse. PaintsAfterPendingEvents and Painted both read
 * and reset that one count, so a call reports on the time since the last. On Wayland the form and
 * modal boxes are settled before they go. The remaining functions press keys, close modal boxes
 * and measure the client area.
 */
#include "form_fixture.h"

#include "platform/edit.h"
#include "form/main_menu.h"
#include "platform/paint_box.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

PaintCounter::PaintCounter(QWidget* watched)
{
    watched->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paints;
    // False lets the paint go on to the widget; true would swallow it and leave the box undrawn.
    return false;
}

bool HasKeyboard(const QWidget& window)
{
    return window.isActiveWindow() && QGuiApplication::focusWindow() == window.windowHandle() &&
           QApplication::focusWidget() && window.isAncestorOf(QApplication::focusWidget());
}

FormFixture::FormFixture() : previousDir_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    form_->show();
    form_->activateWindow();
    // On Wayland the compositor, not the program, activates the window once
    // it has been drawn, and gives it the keyboard in a second step: Qt may
    // call the window active while keyboard events still go nowhere.
    if (!QTest::qWaitFor([this] { return HasKeyboard(*form_); }, 5000))
        qWarning("the window did not get the keyboard");
    counter_ = std::make_unique<PaintCounter>(form_->PaintBox1);
    // Uses up the paints of the first showing, so a test starts from zero.
    PaintsAfterPendingEvents();
}

// Counts the update requests a window is given.
class UpdateRequests : public QObject {
public:
    explicit UpdateRequests(QWindow* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

void SettleFrames()
{
    if (QGuiApplication::platformName() != "wayland")
        return;
    // Waiting runs events, and a window may go meanwhile.
    QList<QPointer<QWindow>> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        windows.append(window);
    for (const QPointer<QWindow>& window : windows) {
        if (!window || !window->isVisible())
            continue;
        // The counter has to listen before the update is asked for, or an early answer would be
        // missed.
        UpdateRequests requests(window);
        window->requestUpdate();
        if (!QTest::qWaitFor([&] { return !window || requests.count > 0; }, 5000))
            qWarning("a window's last frame was never answered");
    }
}

FormFixture::~FormFixture()
{
    // The counter still watches a widget of the form, and settling needs the window alive, so the
    // form goes third. The old directory comes back before dir_ removes the temporary one.
    counter_.reset();
    SettleFrames();
    form_.reset();
    Form1 = nullptr;
    QDir::setCurrent(previousDir_);
}

int FormFixture::PaintsAfterPendingEvents()
{
    QTest::qWait(20);
    QApplication::processEvents();
    const int paints = counter_->paints;
    counter_->paints = 0;
    return paints;
}

bool FormFixture::Painted(int expected)
{
    if (QGuiApplication::platformName() != "wayland")
        return PaintsAfterPendingEvents() == expected;
    const bool painted = QTest::qWaitFor([&] { return counter_->paints >= expected; }, 5000);
    counter_->paints = 0;
    return painted;
}

QString NextModalBoxText(const std::function<void()>& action)
{
    QString text;
    QTimer poll;
    poll.setInterval(10);
    // A box run by exec holds action until it is closed, so the timer has to do the closing from
    // inside the box's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && text.isEmpty()) {
            text = box->text();
            SettleFrames();
            box->accept();
        }
    });
    poll.start();
    action();
    if (!QTest::qWaitFor([&] { return !text.isEmpty(); }, 2000))
        qWarning("no modal box appeared");
    return text;
}

void TabInto(TForm1& form, QWidget* field)
{
    for (int steps = 0; steps < 12 && !field->hasFocus(); ++steps)
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
}

void TabTakesOverUnfinishedTyping(TForm1& form, platform::Edit* field, double before, double after)
{
    const auto index = static_cast<std::size_t>(field->Tag);
    QVERIFY(field->Modified());
    QCOMPARE(form.State.Model().Samples.at(index), before);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(form.State.Model().Samples.at(index), after);
}

QRect ClientArea(const TForm1& form)
{
    // With a bar of 20 rows, a form of 600 x 720 has a client area of 600 x 700 that starts at row
    // 20.
    const int bar = MainMenuHeight(form);
    return {0, bar, form.width(), form.height() - bar};
}

void ResizeClientArea(TForm1& form, QSize size)
{
    form.resize(size.width(), size.height() + MainMenuHeight(form));
}

QString MenuText(const QAction& action)
{
    if (action.shortcut().isEmpty())
        return action.text();
    return action.text() + '\t' + action.shortcut().toString(QKeySequence::NativeText);
}
