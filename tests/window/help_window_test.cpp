// F1's help window: one of it, beside the main window, telling where Print
// writes and every key and mouse action.
#include "platform/edit.h"
#include "form_fixture.h"
#include "lessons/help/help_window.h"

#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <QTextBrowser>

using lessons::help::HelpWindow;

namespace {

// Counts hidden help windows as well as visible ones and gives back the window only when exactly
// one exists and it is showing. Null therefore means none, a closed one, or a second one: a hidden
// leftover beside a new visible window makes count 2 and fails the caller's check.
HelpWindow* ShownHelp()
{
    HelpWindow* shown = nullptr;
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(window)) {
            ++count;
            if (help->isVisible())
                shown = help;
        }
    return count == 1 ? shown : nullptr;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensOneHelpWindowThatLeavesTheTyping()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.Data2->setFocus();
        // Selecting everything first makes the typed 55 replace the field's text instead of
        // joining it.
        form.Data2->selectAll();
        QTest::keyClicks(form.Data2, "55");
        QTest::keyClick(form.Data2, Qt::Key_F1);
        QTRY_VERIFY(ShownHelp());
        // This pointer is used again after close(), so the test relies on closing only hiding the
        // window, not deleting it.
        HelpWindow* help = ShownHelp();
        QVERIFY(help->windowTitle().endsWith("Help"));
        QVERIFY(!help->isModal());
        QVERIFY(help->isWindow());

        // A second F1 brings the same window back rather than another.
        help->close();
        QTRY_VERIFY(!help->isVisible());
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.Data2, Qt::Key_F1);
        // Comparing pointers proves the reuse: a fresh window would have another address, and with
        // the old one still alive ShownHelp would be null.
        QTRY_COMPARE(ShownHelp(), help);

        // The 55 must still be pending after two trips to the help window: the field counts as
        // modified, while its sample, index 1, keeps 0.0.
        QVERIFY(form.Data2->Modified());
        QCOMPARE(form.State.Model().Samples[1], 0.0);
    }

    void helpTellsWherePrintWritesAndEveryAction()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        QTest::keyClick(form.CheckBox1, Qt::Key_F1);
        QTRY_VERIFY(ShownHelp());
        const QString text = PartOf<QTextBrowser>(*ShownHelp(), "HelpText")->toPlainText();
        QVERIFY2(text.contains(QDir(fixture.WorkFile("")).absoluteFilePath("text.txt")), qPrintable(text));
        // A topic may stand anywhere in the text, even inside a sentence; the words checked
        // further down must each fill a line.
        for (const char* topic : {"C[k] = w(k)", "-0.0000", "Show All", "-300", "1 to 8", "0 to 7", "71 lines",
                                  "Tab", "Up, Down", "Alt+P", "Drag a dot", "Escape while dragging",
                                  "x = 2.3 rebuilt", "sample 3 (x = 2): 200", "Menu key", "Shift+F10", "Examples",
                                  "Copy Plot", "Save Plot As…", "F1", "F2", "Basis Functions", "bar chart",
                                  "grey-level", "RMS", "What JPEG does with it", "8 by 8 pixels",
                                  "coefficient 0 at the top of the first column",
                                  "Shift+F10 opens it wherever the focus is", "that field's own menu",
                                  "keys 1 to 7"})
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        // Every word the lessons' figures and tables use has a line of its own.
        for (const char* word : {"Energy", "RMS error", "PSNR, dB", "DC and AC", "Step", "Level", "Dequantised",
                                 "Bits per pixel", "Zig-zag", "Run-length symbol", "EOB, ZRL"})
            QVERIFY2(text.split('\n').contains(QString::fromUtf8(word)), qPrintable(text.right(3000)));
        // Escape closes it again.
        QVERIFY(QTest::qWaitForWindowActive(ShownHelp()));
        // The key goes to the native window rather than a chosen widget, so it takes the route of
        // a real key press.
        QTest::keyClick(ShownHelp()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!ShownHelp());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
