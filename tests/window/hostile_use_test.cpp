// The window as a careless or hostile user meets it: long pastes, text
// dropped from another program, and a pipe named text.txt.
#include "platform/edit.h"
#include "form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>

namespace {

using platform::Edit;

// Drags text from elsewhere over field and lets it go there, through the
// window as the system delivers it; whether the drop was taken.
bool DropOnto(TForm1& form, Edit* field, const QString& text)
{
    // The three events hold only a pointer to this data, so it has to outlive them all.
    QMimeData data;
    data.setText(text);
    // A point 4 pixels inside the right edge at half height, turned into the form's coordinates
    // because the events go to its window. In a field 60 by 20 it is (56, 10).
    const QPoint at = field->mapTo(&form, QPoint(field->width() - 4, field->height() / 2));
    QWindow* window = form.windowHandle();
    // Enter, move and drop go in the order of a real drag, since Qt's window settles on the target
    // widget during the first two and hands the drop to it.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

} // namespace

class HostileUseTest : public QObject {
    Q_OBJECT

private slots:
    void pasteOfAnyLengthArrivesWhole()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // 40001 characters whose value is 5 only through the last one: a paste cut short anywhere
        // would leave zeros and commit 0.
        const QString pasted = QString(40000, '0') + "5";
        QApplication::clipboard()->setText(pasted);
        TabInto(form, form.Data3);
        QTest::keyClick(form.Data3, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.Data3->text().size(), pasted.size());
        // Compared inside QVERIFY, so a mismatch does not print both long texts.
        QVERIFY(form.Data3->text() == pasted);
        QTest::keyClick(form.Data3, Qt::Key_Tab);
        QCOMPARE(form.State.Model().Samples[2], 5.0);

        // Past the old cap of 32767 characters, a long text that is no number still reverts.
        QApplication::clipboard()->setText(QString(40000, '1'));
        TabInto(form, form.Data3);
        QTest::keyClick(form.Data3, Qt::Key_V, Qt::ControlModifier);
        // Checked before Tab, because the revert comes on leaving the field: the 40000 ones, far
        // beyond the range of a double, must first have arrived whole.
        QCOMPARE(form.Data3->text().size(), 40000);
        QTest::keyClick(form.Data3, Qt::Key_Tab);
        QCOMPARE(form.Data3->text(), QString("5"));
        QCOMPARE(form.State.Model().Samples[2], 5.0);
    }

    void textDroppedOnAFieldIsRefused()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TabInto(form, form.Data1);
        QTest::keyClicks(form.Data1, "12");
        // Data5 is untouched and Data1 is in the middle of typing, so the refusal is tried on a
        // field without the focus and on one with a pending edit.
        for (Edit* field : {form.Data5, form.Data1}) {
            QVERIFY(!DropOnto(form, field, "777"));
        }
        QCOMPARE(form.Data5->text(), QString("0"));
        QVERIFY(!form.Data5->Modified());
        QCOMPARE(form.Data1->text(), QString("12"));
        QTest::keyClick(form.Data1, Qt::Key_Tab);
        // The 12 still commits as usual after the refused drops.
        QCOMPARE(form.State.Model().Samples[0], 12.0);
        QCOMPARE(form.State.Model().Samples[4], 0.0);
    }

    void printToAPipeWithoutAReaderFailsAtOnce()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // Opening a pipe for writing normally blocks until a reader appears, so a plain open in
        // Print would hang here.
        QVERIFY(mkfifo(fixture.WorkFile("text.txt").toLocal8Bit().constData(), 0666) == 0);
        QElapsedTimer clock;
        clock.start();
        const QString message = NextModalBoxText([&] { QTest::mouseClick(form.PrintButton, Qt::LeftButton); });
        QCOMPARE(message, "Could not write " + QDir::current().absoluteFilePath("text.txt") +
                              ": No program is reading from the pipe");
        // Bounds the whole click, message box included: a Print that waited a while for a reader
        // and then gave up could show the right text and still fail here.
        QVERIFY(clock.elapsed() < 2000);
    }
};

QTEST_MAIN(HostileUseTest)
#include "hostile_use_test.moc"
