// Dragging a dot on the real window: the sample is taken as typing takes it,
// Escape puts it back, and typing elsewhere is left as it was.
#include "captions_recorder.h"
#include "platform/edit.h"
#include "form_fixture.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/up_down.h"
#include "plot/plot_geometry.h"
#include "form/plot_explorer.h"
#include "form/plot_menu.h"

#include <QCheckBox>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using plot::PlotGeometry;

using platform::Edit;

namespace {

// Worked out from the box's size at the moment of the call, so it must be asked again after a
// resize; columns and rows are in the box's own coordinates.
PlotGeometry Geometry(const TForm1& form)
{
    return PlotGeometry(form.PaintBox1->width(), form.PaintBox1->height());
}

// The row comes from the sample the model holds now, so during a drag the result moves with the
// dot; a test that needs the starting place keeps it before the press.
QPoint DotOf(const TForm1& form, int index)
{
    const PlotGeometry plot = Geometry(form);
    return {plot.Column(index), plot.Row(form.State.Model().Samples[static_cast<std::size_t>(index)])};
}

// Typing into field that is not yet taken over.
void TypeUnfinished(Edit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

void PressDot(TForm1& form, int index)
{
    QTest::mousePress(form.PaintBox1, Qt::LeftButton, {}, DotOf(form, index));
}

void MoveTo(TForm1& form, int x, int row)
{
    QTest::mouseMove(form.PaintBox1, QPoint(x, row));
}

void DragDot(TForm1& form, int index, int row)
{
    // The column is taken before anything moves. The first move stops 20 rows above the target, so
    // the drag passes through another value on its way, and the last move is already at the
    // release point.
    const int x = DotOf(form, index).x();
    PressDot(form, index);
    MoveTo(form, x, row - 20);
    MoveTo(form, x, row);
    QTest::mouseRelease(form.PaintBox1, Qt::LeftButton, {}, QPoint(x, row));
}

std::array<std::string, dct::kBlockLength> Captions(const TForm1& form)
{
    std::array<std::string, dct::kBlockLength> captions;
    for (std::size_t k = 0; k < captions.size(); ++k)
        captions[k] = form.CoefficientLabels()[k]->Caption();
    return captions;
}

// The captions ComputeDCT gives for samples, worked out beside the window.
std::array<std::string, dct::kBlockLength> CaptionsOf(const dct::SampleBlock& samples)
{
    DctModel model;
    model.Samples = samples;
    CaptionsRecorder recorder;
    ComputeDCT(model, recorder);
    return recorder.captions;
}

QString ToolTipAt(TForm1& form, QPoint position)
{
    // The event is sent straight to the box instead of resting the pointer there. The tip is one
    // for the whole program and hides with a short delay, so right after a call that shows nothing
    // an earlier tip may still be read here.
    QHelpEvent rest(QEvent::ToolTip, position, form.PaintBox1->mapToGlobal(position));
    QApplication::sendEvent(form.PaintBox1, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// What takes the plot away from a drag in progress.
enum class Interruption { PlotMenuByRightButton, PlotMenuByKey, AnotherWindowOpens, WindowDeactivated };

QPoint InWindow(const TForm1& form, QPoint inBox)
{
    return form.PaintBox1->mapTo(&form, inBox);
}

// The button and the key go to the window's handle, so Qt picks the receiver as it does for real
// input. The other window is shown in the last two cases alone.
void Interrupt(TForm1& form, Interruption interruption, QWidget& other)
{
    switch (interruption) {
    case Interruption::PlotMenuByRightButton:
        QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, InWindow(form, QPoint(100, 60)));
        break;
    case Interruption::PlotMenuByKey:
        QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        break;
    case Interruption::AnotherWindowOpens:
        other.show();
        break;
    case Interruption::WindowDeactivated:
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!form.isActiveWindow());
        break;
    }
}

// The plot as the screen shows it after the paints so far, and as a paint
// of the whole box draws it now.
bool ScreenShowsAFullPaint(TForm1& form)
{
    const QRect plot(form.PaintBox1->mapTo(&form, QPoint(0, 0)), form.PaintBox1->size());
    // Comparing two QImages compares their formats as well, so both are brought to RGB32; without
    // that, equal pixels could count as different.
    const QImage shown = form.screen()->grabWindow(form.winId(), plot.x(), plot.y(), plot.width(), plot.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // grab draws the box afresh into a pixmap of its own and leaves the screen as it was, so stale
    // pixels outside a partial repaint show up as a difference.
    const QImage whole = form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shown == whole;
}

// Lines count from 1. The split is at the newline alone, so a line ending in "\r\n" keeps its
// "\r"; a file that cannot be opened or a line past the end gives an empty array.
QByteArray FileLine(const QString& path, int line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n').value(line - 1);
}

} // namespace

// A test data column stores its values in QVariant, which needs the type declared; the macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Interruption)

class DragTest : public QObject {
    Q_OBJECT

private slots:
    void draggedSampleIsTakenAsIfTyped()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // At the designed size the +100 line is row 94; the whole number
        // nearest the middle of that row is 101.
        const int x = DotOf(form, 2).x();
        PressDot(form, 2);
        QVERIFY(fixture.Painted(0));
        // Rows grow downwards. With +200 on row 67 and -200 on row 176, zero lies near row 121.5,
        // so row 150 is about 28 rows below it and gives roughly -105.
        MoveTo(form, x, 150);
        QVERIFY(form.State.Model().Samples[2] < 0);
        QCOMPARE(form.Data3->text(), QString::number(form.State.Model().Samples[2]));
        QVERIFY(fixture.Painted(1));
        MoveTo(form, x, 94);
        QTest::mouseRelease(form.PaintBox1, Qt::LeftButton, {}, QPoint(x, 94));

        QCOMPARE(form.State.Model().Samples[2], 101.0);
        QCOMPARE(form.Data3->text(), QString("101"));
        QVERIFY(!form.Data3->Modified());
        QCOMPARE(Captions(form), CaptionsOf({0, 0, 101, 0, 0, 0, 0, 0}));
        QCOMPARE(DotOf(form, 2).y(), 94);
        QVERIFY(fixture.Painted(1));
        // Nothing here has set the focus, so it is still where the window started; the drag took
        // it neither for the plot nor for Data3.
        QVERIFY(form.CheckBox1->hasFocus());

        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        QVERIFY(FileLine(fixture.WorkFile("text.txt"), 3).endsWith("\t0.200000\t101.000000\t2\r"));
    }

    void dragFollowsThePointerBeyondTheBoxAndOntoDistantRows()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ResizeClientArea(form, QSize(600, 700));
        QTRY_COMPARE(form.PaintBox1->height(), 524);
        DragDot(form, 7, -300);
        const PlotGeometry plot = Geometry(form);
        // The sample has to lead back to the very row the pointer was on, 300 rows above the box,
        // rather than stop at the box's edge.
        QCOMPARE(plot.Row(form.State.Model().Samples[7]), -300);
        QCOMPARE(form.Data8->text().toInt(), static_cast<int>(form.State.Model().Samples[7]));
        QVERIFY(form.State.Model().Samples[7] > 300);
    }

    void escapeMidDragPutsTheSampleBack()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeUnfinished(form.Data3, "50");
        QTest::keyClick(form.Data3, Qt::Key_Tab);
        const auto before = Captions(form);
        const QPoint dot = DotOf(form, 2);
        PressDot(form, 2);
        MoveTo(form, dot.x(), 60);
        QVERIFY(form.State.Model().Samples[2] != 50.0);
        fixture.PaintsAfterPendingEvents();

        // Escape goes to the window, as a key does, with the focus elsewhere.
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        QCOMPARE(form.State.Model().Samples[2], 50.0);
        QCOMPARE(form.Data3->text(), QString("50"));
        QVERIFY(!form.Data3->Modified());
        QCOMPARE(Captions(form), before);
        QVERIFY(fixture.Painted(1));
        // The rest of that drag moves nothing.
        MoveTo(form, dot.x(), 20);
        QTest::mouseRelease(form.PaintBox1, Qt::LeftButton, {}, QPoint(dot.x(), 20));
        QCOMPARE(form.State.Model().Samples[2], 50.0);
        QVERIFY(fixture.Painted(0));
        // And the keyboard is the fields' again.
        QVERIFY(form.Data4->hasFocus());
        // Sent to the window instead of to Data4: if the plot still held the keyboard, the 7 would
        // not arrive in the field.
        QTest::keyClick(form.windowHandle(), Qt::Key_7);
        QCOMPARE(form.Data4->text(), QString("7"));
    }

    void whatTakesThePlotAwayPutsTheDragBackAndEndsIt_data()
    {
        QTest::addColumn<Interruption>("interruption");
        QTest::newRow("right button opens the menu") << Interruption::PlotMenuByRightButton;
        QTest::newRow("Shift+F10 opens the menu") << Interruption::PlotMenuByKey;
        QTest::newRow("another window opens") << Interruption::AnotherWindowOpens;
        QTest::newRow("the window is deactivated") << Interruption::WindowDeactivated;
    }

    // The release that would end the drag goes to the menu, or never comes:
    // afterwards the sample must not follow a pointer with no button held.
    void whatTakesThePlotAwayPutsTheDragBackAndEndsIt()
    {
        QFETCH(Interruption, interruption);
        FormFixture fixture;
        TForm1& form = fixture.form();
        // Typing left unfinished in the dragged dot's own field gives two things to restore: the
        // sample 0 in the model, and the "9", still marked as modified, in the field.
        TypeUnfinished(form.Data1, "9");
        const auto before = Captions(form);
        const QPoint dot = DotOf(form, 0);
        // The press goes through the window, so that Qt itself ties the following moves to the box
        // until the button is let go, as with a real mouse.
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, InWindow(form, dot));
        QTest::mouseMove(form.windowHandle(), InWindow(form, QPoint(dot.x(), 60)));
        QVERIFY(form.State.Model().Samples[0] > 50.0);
        QVERIFY(form.Explorer->Dragging());

        QWidget other;
        other.setGeometry(form.geometry().translated(form.width() + 20, 0));
        Interrupt(form, interruption, other);
        QVERIFY(!form.Explorer->Dragging());
        QCOMPARE(form.State.Model().Samples[0], 0.0);
        QCOMPARE(form.Data1->text(), QString("9"));
        QVERIFY(form.Data1->Modified());
        QCOMPARE(Captions(form), before);
        QVERIFY(QWidget::keyboardGrabber() != form.PaintBox1);

        // Release left wherever it lands, close whatever opened, move about.
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, InWindow(form, QPoint(dot.x(), 60)));
        // The first two cases may leave the plot's menu open, which takes the input until it is
        // closed; with no popup open this step is passed over.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            QCOMPARE(menu, static_cast<QWidget*>(form.PlotMenu));
            menu->close();
        }
        other.close();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // No button is held now. One move up and one down would each change the sample if the drag
        // were still alive.
        QTest::mouseMove(form.windowHandle(), InWindow(form, QPoint(dot.x(), 30)));
        QTest::mouseMove(form.windowHandle(), InWindow(form, QPoint(dot.x(), 150)));
        QCOMPARE(form.State.Model().Samples[0], 0.0);
        QVERIFY(!form.Explorer->Dragging());
        // Typing reaches the field again, and Print writes the sample as it was.
        QVERIFY(form.Data1->hasFocus());
        QTest::keyClick(form.windowHandle(), Qt::Key_7);
        // The 7 may replace the 9 or follow it, so just the end of the text is checked; no Tab
        // comes, so the sample stays 0.
        QVERIFY(form.Data1->text().endsWith('7'));
        QCOMPARE(form.State.Model().Samples[0], 0.0);
    }

    // A drag repaints only what changed; what shows must still be the whole
    // plot as it now is, at every step, in both ways of drawing the signal.
    void partialRepaintsShowWhatAFullPaintDraws()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.TakeSamples({20, 200, 90, -120, 255, 0, 160, 60});
        for (const bool showAll : {false, true}) {
            form.CheckBox1->setChecked(showAll);
            fixture.PaintsAfterPendingEvents();
            const int x = DotOf(form, 3).x();
            PressDot(form, 3);
            // The rows go up and down in turn, so a step has to clear the old curve on one side as
            // well as draw the new one on the other.
            for (const int row : {150, 40, 200, 90, 230}) {
                const double before = form.State.Model().Samples[3];
                MoveTo(form, x, row);
                QVERIFY(form.State.Model().Samples[3] != before);
                QVERIFY(fixture.PaintsAfterPendingEvents() >= 1);
                QVERIFY2(ScreenShowsAFullPaint(form), qPrintable(QString("row %1, Show All %2").arg(row).arg(showAll)));
            }
            QTest::mouseRelease(form.PaintBox1, Qt::LeftButton, {}, QPoint(x, 230));
            QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
            fixture.PaintsAfterPendingEvents();
            QVERIFY(ScreenShowsAFullPaint(form));
        }
    }

    void dragLeavesUnfinishedTypingInAnotherField()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeUnfinished(form.Data2, "55");
        DragDot(form, 4, 67); // the +200 line
        // One row covers about 3.7 units, 400 over the 109 rows from 67 to 176, so a range is
        // checked instead of exactly 200.
        QVERIFY(form.State.Model().Samples[4] > 190.0 && form.State.Model().Samples[4] < 210.0);
        QCOMPARE(form.Data5->text(), QString::number(form.State.Model().Samples[4]));
        QVERIFY(form.Data2->hasFocus());
        QCOMPARE(form.Data2->text(), QString("55"));
        TabTakesOverUnfinishedTyping(form, form.Data2, 0.0, 55.0);
    }

    void draggingTheDotOfUnfinishedTypingReplacesIt()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeUnfinished(form.Data2, "55");
        DragDot(form, 1, 176); // the -200 line
        QVERIFY(form.State.Model().Samples[1] < -190.0 && form.State.Model().Samples[1] > -210.0);
        QCOMPARE(form.Data2->text(), QString::number(form.State.Model().Samples[1]));
        QVERIFY(!form.Data2->Modified());
        QVERIFY(form.Data2->hasFocus());
        // Leaving the field now has nothing left to take over.
        fixture.PaintsAfterPendingEvents();
        QTest::keyClick(form.Data2, Qt::Key_Tab);
        QVERIFY(fixture.Painted(0));

        // Escape gives the typing back, unfinished as it was.
        TypeUnfinished(form.Data3, "9");
        PressDot(form, 2);
        MoveTo(form, DotOf(form, 2).x(), 40);
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        QCOMPARE(form.Data3->text(), QString("9"));
        QVERIFY(form.Data3->Modified());
        QCOMPARE(form.State.Model().Samples[2], 0.0);
        QTest::mouseRelease(form.PaintBox1, Qt::LeftButton, {}, QPoint(DotOf(form, 2).x(), 40));
    }

    void pressWithoutMoveChangesNothing()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // Two columns and six rows off the centre still counts as on the dot. If the press moved
        // the dot to the pointer, the sample would drop by about 22, six rows of 3.7 each.
        const QPoint nearDot = DotOf(form, 5) + QPoint(2, 6);
        QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, nearDot);
        QCOMPARE(form.State.Model().Samples[5], 0.0);
        QVERIFY(fixture.Painted(0));
        // Between the dots a press and a move grab nothing.
        QTest::mousePress(form.PaintBox1, Qt::LeftButton, {}, QPoint(64, 122));
        MoveTo(form, 64, 40);
        QTest::mouseRelease(form.PaintBox1, Qt::LeftButton, {}, QPoint(64, 40));
        QCOMPARE(form.State.Model().Samples, (std::array<double, dct::kBlockLength>{}));
        QVERIFY(fixture.Painted(0));
    }

    void pointerShowsWhereADotCanBeGrabbed()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // The samples all start at 0, so the dots lie on one row near 121. Three pixels off a dot
        // is within reach, while row 60 below is far from all of them.
        MoveTo(form, DotOf(form, 0).x() + 3, DotOf(form, 0).y() - 3);
        QCOMPARE(form.PaintBox1->cursor().shape(), Qt::SizeVerCursor);
        MoveTo(form, 200, 60);
        QCOMPARE(form.PaintBox1->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(fixture.Painted(0));
    }

    void toolTipReadsThePlot()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeUnfinished(form.Data3, "200");
        QTest::keyClick(form.Data3, Qt::Key_Tab);
        fixture.PaintsAfterPendingEvents();
        // The tip counts samples from 1 and positions from 0, so index 2 reads as sample 3 at x =
        // 2.
        QCOMPARE(ToolTipAt(form, DotOf(form, 2) + QPoint(1, 2)), QString("sample 3 (x = 2): 200"));
        // Column 154 is position 2.3; the rebuilt value there as the file has it.
        const QString hint = ToolTipAt(form, QPoint(154, 200));
        QVERIFY2(hint.startsWith("x = 2.3 rebuilt "), qPrintable(hint));
        // The prefix "x = 2.3 rebuilt " has 16 characters, so the number starts at index 16; it is
        // shown to four decimals, and the expected value is rounded likewise.
        QCOMPARE(hint.mid(16).toDouble(), std::round(EvaluateIDCT(form.State.Model(), 2.3) * 1e4) / 1e4);
        // Left of position 0 there is nothing to read.
        ToolTipAt(form, QPoint(10, 100));
        // The answer of the call above is not used, because the earlier tip takes a moment to
        // vanish.
        QTRY_VERIFY(!QToolTip::isVisible());
        QVERIFY(fixture.Painted(0));
    }
};

QTEST_MAIN(DragTest)
#include "drag_test.moc"
