// The window on desktops other than the one it was designed on: dark and
// high-contrast palettes, small windows, small screens, keys and its icon.
#include "desktop/contrast.h"
#include "platform/edit.h"
#include "form_fixture.h"
#include "platform/paint_box.h"
#include "plot/plot.h"
#include "picture/plot_picture.h"
#include "platform/qpainter_canvas.h"
#include "platform/screen_placement.h"
#include "lessons/common/lesson_window.h"
#include "lessons/lesson_list.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using plot::kPlotMinimumExtent;

using drawing::Colour;

namespace {

// Drops the alpha channel; the contrast is worked out from red, green and blue alone.
Colour ColourOf(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// Gives the distinct colours of an image, so a test can state exactly which ones may appear. The
// alpha bits are forced to opaque because QColor::rgb() yields opaque values, and a differing
// alpha would make equal colours count as different.
QSet<QRgb> ColoursOf(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y) | 0xff000000u);
    return colours;
}

// Changes the window and text colours of the application's palette and leaves the rest. Active and
// Inactive are both set, so the result does not depend on whether the window has the focus; the
// Disabled group is left as it was.
QPalette Scheme(QColor window, QColor text)
{
    QPalette palette = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
    }
    return palette;
}

// Samples with a dot far from the zero line, a curve across the grid.
void ShowSpike(TForm1& form)
{
    form.Data1->setFocus();
    QTest::keyClicks(form.Data1, "255");
    QTest::keyClick(form.Data1, Qt::Key_Tab);
    form.CheckBox1->setChecked(true);
}

// Builds the path only. The print tests look for a file there to tell whether printing took place.
QString PrintedFile(FormFixture& fixture)
{
    return fixture.WorkFile("text.txt");
}

} // namespace

// The tests set up one desktop condition each, such as a palette, a size, a position or a key, and
// check what a user would get from it: the pixels drawn, the geometry after layout, or the printed
// file. Geometry that the window system may apply later is polled with the QTRY macros.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void plotStaysReadableUnderEveryPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::newRow("dark scheme") << QColor(34, 32, 32) << QColor(220, 220, 220);
        QTest::newRow("high contrast black") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("high contrast white") << QColor(Qt::white) << QColor(Qt::black);
        // The palette's own text colour is close to the background here, so the plot has to find
        // another ink to pass the contrast check.
        QTest::newRow("dark, with a text colour too dim") << QColor(34, 32, 32) << QColor(70, 70, 70);
        // At this grey, black and white stand out about equally, roughly 4.6 and 4.5 to 1 by the
        // WCAG formula, so there is little room to choose an ink that reads well.
        QTest::newRow("middle grey") << QColor(118, 118, 118) << QColor(90, 90, 90);
    }

    void plotStaysReadableUnderEveryPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        FormFixture fixture;
        TForm1& form = fixture.form();
        ShowSpike(form);
        form.setPalette(Scheme(window, text));
        // Lets the events caused by the new palette run before the picture is taken; the returned
        // count is not needed here.
        fixture.PaintsAfterPendingEvents();

        // What the student sees, and the picture saved of it: the window's
        // colour, and one ink that stands out from it.
        for (const QImage& image :
             {form.PaintBox1->grab().toImage(),
              picture::PlotImage(form.PaintBox1->size(), form.State.Model(), true, form.palette())}) {
            QSet<QRgb> colours = ColoursOf(image);
            // remove() is false when the colour was not there, so this checks that the background
            // is the window's colour and leaves the ink behind.
            QVERIFY(colours.remove(window.rgb()));
            // One ink and nothing else: a smoothed edge, which mixes ink and background, would add
            // further colours. It also makes the dereference on the next line valid.
            QCOMPARE(colours.size(), 1);
            const QRgb ink = *colours.begin();
            QVERIFY2(desktop::ContrastRatio(ColourOf(ink), ColourOf(window.rgb())) >= desktop::kReadableContrast,
                     qPrintable(QColor(ink).name()));
        }
    }

    void defaultPaletteStillDrawsBlack()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ShowSpike(form);
        fixture.PaintsAfterPendingEvents();
        const QSet<QRgb> colours = ColoursOf(form.PaintBox1->grab().toImage());
        // The whole set is compared, so a third colour anywhere in the plot fails as well.
        QCOMPARE(colours, (QSet<QRgb>{form.palette().color(QPalette::Window).rgb(), QColor(Qt::black).rgb()}));
    }

    void smallestWindowCutsNoControlAndKeepsThePlotUpright()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // Deliberately less than the minimum; Qt holds a resize to the minimum size, which is what
        // the next line waits for.
        form.resize(200, 236);
        QTRY_COMPARE(form.size(), form.minimumSize());
        QVERIFY(form.minimumWidth() <= 427);
        for (QFrame* panel : {form.Panel1, form.Panel2}) {
            // Direct children only, because geometry() is relative to the parent. A control nested
            // deeper would have coordinates that cannot be compared with the panel's rectangle.
            for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(panel->contentsRect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        QCOMPARE(form.PaintBox1->height(), kPlotMinimumExtent);
        QVERIFY(form.PaintBox1->width() >= kPlotMinimumExtent);

        // The sample 255 stands above the zero dots, as it does at full size.
        ShowSpike(form);
        // Without the curve, the columns examined below show the dots' own ink.
        form.CheckBox1->setChecked(false);
        const QImage plot = picture::PlotImage(form.PaintBox1->size(), form.State.Model(), false, form.palette());
        // Lists the rows of a column that differ from the background, from top to bottom, so
        // first() is the highest. The column must contain some ink, since first() may not be
        // called on an empty list.
        auto inkRows = [&](int column) {
            QList<int> rows;
            for (int y = 0; y < plot.height(); ++y)
                if (plot.pixel(column, y) != form.palette().color(QPalette::Window).rgb())
                    rows.append(y);
            return rows;
        };
        const int spikeTop = inkRows(40 - 4).first(); // left of the frame: only the dot
        // The matching column beyond the frame's right side, where the last dot stands; its sample
        // is still zero.
        const int zeroDotTop = inkRows(form.PaintBox1->width() - 40 + 4).first();
        // Rows count downwards, so the smaller number is the higher dot.
        QVERIFY2(spikeTop < zeroDotTop, qPrintable(QString("%1 %2").arg(spikeTop).arg(zeroDotTop)));
    }

    void aboveTheMinimumTheHeightStillGoesToThePlot()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // 30 pixels more than the minimum height. The plot must receive all of them, while the
        // panels keep their heights of 135 and 41.
        form.resize(form.minimumWidth() + 10, form.minimumHeight() + 30);
        QTRY_COMPARE(form.PaintBox1->height(), kPlotMinimumExtent + 30);
        QCOMPARE(form.Panel2->height(), 135);
        QCOMPARE(form.Panel1->height(), 41);
    }

    void opensWhollyOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("designed");
        QTest::newRow("designed place") << QPoint(500, 139);
        QTest::newRow("past the right and bottom") << QPoint(5000, 4000);
        QTest::newRow("past the left and top") << QPoint(-3000, -2000);
    }

    void opensWhollyOnTheScreen()
    {
        QFETCH(QPoint, designed);
        TForm1 form;
        form.move(designed);
        platform::MoveOntoScreen(form);
        const QRect area = form.screen()->availableGeometry();
        // QRect::right() is left() + width() - 1, the last column inside. That is why the test for
        // running past the edge below uses area.right() + 1.
        const QRect placed = form.frameGeometry();
        QVERIFY2(area.contains(placed), qPrintable(QString("%1,%2 on %3x%4").arg(placed.x()).arg(placed.y())
                                                       .arg(area.width()).arg(area.height())));
        // Moved no further than needed: it touches the edge it was pushed from.
        if (designed.x() + placed.width() > area.right() + 1)
            QCOMPARE(placed.right(), area.right());
        else if (designed.x() < area.left())
            QCOMPARE(placed.left(), area.left());
        else
            QCOMPARE(placed.left(), designed.x());
    }

    // On any platform, Wayland's included, where no client places its
    // windows: every lesson window opens no larger than the screen, frame and
    // all, and where it is made smaller than its content, that content
    // scrolls rather than being squeezed or cut.
    void everyLessonWindowFitsTheScreenAndScrollsWhatItCannotShow()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        const QSize screen = form.screen()->availableGeometry().size();
        for (const QAction* action : form.Lessons->Actions()) {
            // The key is read from the action's own shortcut and then used to find and open its
            // window, so a lesson added to the list is tested here without a change.
            const int key = action->shortcut()[0].key();
            QWidget& window = form.Lessons->Window(key);
            const QString name = window.objectName();
            form.Lessons->Open(key);
            QVERIFY2(QTest::qWaitForWindowExposed(&window), qPrintable(name));
            const QSize frame = window.frameGeometry().size();
            QVERIFY2(frame.width() <= screen.width() && frame.height() <= screen.height(),
                     qPrintable(QString("%1: %2x%3").arg(name).arg(frame.width()).arg(frame.height())));

            // The content must sit in a scroll area; the checks below compare that content's size
            // with what it needs.
            auto* scroll = window.findChild<QScrollArea*>();
            QVERIFY2(scroll && scroll->widget(), qPrintable(name));
            // Small enough that each lesson's content has to be taller than the view, as the
            // scroll bar check below demands.
            window.resize(240, 180);
            QTRY_VERIFY2(window.size() == QSize(240, 180), qPrintable(name));
            // Delivers the posted layout requests now, so that the sizes read next are the settled
            // ones.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QWidget* content = scroll->widget();
            // The content keeps at least its minimum size in both directions: it was not squeezed
            // to fit the small window.
            QVERIFY2(content->width() >= content->minimumSizeHint().width() &&
                         content->height() >= content->minimumSizeHint().height(),
                     qPrintable(name));
            // A maximum above 0 means that there is something to scroll to, so the part that does
            // not fit can still be reached.
            QVERIFY2(scroll->verticalScrollBar()->maximum() > 0, qPrintable(name));
            window.close();
        }
    }

    void altPPrintsAtOnce()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.Data1->setFocus();
        QTest::keyClicks(form.Data1, "100");
        // Pressed while the field is still being edited. The checks below require the typed 100 to
        // have reached the model and the focus to have moved to the button.
        QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
        // No event loop has run since the key: the file is there already.
        QVERIFY(QFile::exists(PrintedFile(fixture)));
        QCOMPARE(form.State.Model().Samples[0], 100.0);
        QVERIFY(form.PrintButton->hasFocus());
    }

    // The keys are stored as int, a type QTest::addColumn takes without further registration, and
    // cast back to Qt's types in the test.
    void enterOnTheFocusedButtonPrints_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space, as before") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void enterOnTheFocusedButtonPrints()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.PrintButton->setFocus();
        QTest::keyClick(form.PrintButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Unlike the Alt+P test, this one allows the print to come through the event loop.
        QTRY_VERIFY(QFile::exists(PrintedFile(fixture)));
    }

    void modifiedReturnDoesNotPrint()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.PrintButton->setFocus();
        QTest::keyClick(form.PrintButton, Qt::Key_Return, Qt::ControlModifier);
        // An absent file proves nothing straight after the key press, since printing might still
        // be pending; the pause gives it time to happen.
        QTest::qWait(50);
        QVERIFY(!QFile::exists(PrintedFile(fixture)));
    }

    void windowHasTheProgramsIcon()
    {
        TForm1 form;
        const QIcon icon = form.windowIcon();
        QVERIFY(!icon.isNull());
        const QImage small = icon.pixmap(QSize(32, 32)).toImage();
        // QIcon may return a smaller pixmap than was asked for, so this requires that the icon
        // really offers 32 by 32.
        QCOMPARE(small.size(), QSize(32, 32));
        // A drawn picture, not an empty square.
        QVERIFY(ColoursOf(small).size() > 2);
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
