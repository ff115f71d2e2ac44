// The basis window beside the main one: F2 opens it, it follows the main
// window's edits, and closing it leaves the main window as it was.
#include "lessons/basis/basis_window.h"
#include "comma_decimals.h"
#include "platform/edit.h"
#include "form_fixture.h"
#include "platform/paint_box.h"
#include "platform/qpainter_canvas.h"
#include "lessons/common/reconstruction_figures_text.h"
#include "platform/screen_placement.h"
#include "platform/up_down.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QRadioButton>
#include <QApplication>
#include <QBackingStore>
#include <QTest>
#include <QToolButton>

#include <vector>

using lessons::basis::BasisWindow;
using lessons::LessonState;
using lessons::ReconstructionFiguresText;

namespace {

BasisWindow* OpenWithF2(TForm1& form)
{
    return OpenWithKey<BasisWindow>(form, Qt::Key_F2);
}

// Selecting everything first makes the typed digits replace the old text instead of joining it,
// and Tab leaves the field as a user would. When another window may be active, callers activate
// the main one first, because setFocus gives the keyboard focus only within the active window.
void EnterSample(platform::Edit* field, const char* text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Builds the expected text with the same formatter the window uses. Equality therefore shows that
// the window is up to date with the model; whether the numbers themselves are right is checked by
// the literal texts in the tests.
QString FiguresOf(const DctModel& model)
{
    return ReconstructionFiguresText(model.CoefficientCount, dct::ReconstructionFiguresOf(model));
}

// Depth first, parent before children; an absent child is passed over.
void CollectNames(QAccessibleInterface* node, QStringList& names)
{
    if (!node)
        return;
    names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        CollectNames(node->child(i), names);
}

// The parts of the window that repaint only where their drawing changed.
std::vector<QWidget*> Drawings(BasisWindow& window)
{
    // The order is curves, bars, then the two strips, and it decides which part
    // FirstPartShownWrong names when several differ.
    const auto curves = RowOf<platform::PaintBox>(window, "Curve");
    const auto bars = RowOf<platform::PaintBox>(window, "Bar");
    std::vector<QWidget*> parts(curves.begin(), curves.end());
    parts.insert(parts.end(), bars.begin(), bars.end());
    parts.push_back(PartOf<platform::PaintBox>(window, "SampleStrip"));
    parts.push_back(PartOf<platform::PaintBox>(window, "RebuiltStrip"));
    return parts;
}

// What the window's pixels show of a part: read from the screen, or where
// the platform cannot (Wayland), from the pixels the window hands it.
QImage ShownOnScreen(QWidget& part)
{
    QWidget& window = *part.window();
    // The part's place is given relative to its window, as both grabWindow with a window id and
    // the backing store's image count from the window's corner.
    const QRect area(part.mapTo(&window, QPoint(0, 0)), part.size());
    QImage shown = window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    // The cast is valid only when the window paints into a QImage, which the device type tells.
    // With neither source the image stays null, differs from the painted one, and the part is
    // reported.
    if (shown.isNull() && window.backingStore()->paintDevice()->devType() == QInternal::Image)
        shown = static_cast<QImage*>(window.backingStore()->paintDevice())->copy(area);
    // Both sides of the comparison are brought to the same format without alpha; otherwise equal
    // colours could count as different images.
    return shown.convertToFormat(QImage::Format_RGB32);
}

// What the screen shows of each part wholly in view, after the paints so
// far, is what a paint of the whole part draws now; the first that is not.
QString FirstPartShownWrong(BasisWindow& window)
{
    // Paints that are still queued must reach the screen first, or a part that is merely waiting
    // for its repaint would be reported.
    QApplication::processEvents();
    for (QWidget* part : Drawings(window)) {
        // A part that is scrolled out or cut off even by a pixel row is skipped, since the screen
        // holds no complete picture of it to compare.
        if (part->visibleRegion() != QRegion(part->rect()))
            continue;
        const QImage shown = ShownOnScreen(*part);
        // grab() paints the whole part afresh, so pixels left behind by a repaint of too small an
        // area show up as a difference. An empty return means all is right, so a part needs an
        // accessible name to be reported.
        if (shown != part->grab().toImage().convertToFormat(QImage::Format_RGB32))
            return part->accessibleName();
    }
    return {};
}

} // namespace

// The tests that need the main window each build a FormFixture of their own, so samples, count and
// open windows do not carry over from one to the next. A slot whose name ends in _data supplies
// the rows for the slot named without that ending.
class BasisWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f2OpensOneNonModalBasisWindow()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // The basis window does not exist until the key is first pressed.
        QVERIFY(!form.findChild<BasisWindow*>());
        BasisWindow* window = OpenWithF2(form);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // It is a child object of the form, which is how findChild finds it, yet it must be a
        // top-level window and not be embedded in the form.
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), QString("Basis Functions"));
        QCOMPARE(window->windowModality(), Qt::NonModal);

        // The main window goes on taking input while it is open.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        EnterSample(form.Data2, "40");
        // The fields count from 1 and the samples from 0, so Data2 fills Samples[1].
        QCOMPARE(form.State.Model().Samples[1], 40.0);
        // A second press while the window is open must not make another; the form still has
        // exactly one.
        QTest::keyClick(&form, Qt::Key_F2);
        QCOMPARE(form.findChildren<BasisWindow*>().size(), 1);
    }

    void followsSamplesAndCountAtOnce()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        BasisWindow* window = OpenWithF2(form);
        QVERIFY(window);
        // Curve7 belongs to the coefficient that the first step down leaves out, so it has to
        // repaint for a new sample and for a new count alike.
        PaintCounter rows(PartOf<platform::PaintBox>(*window, "Curve7"));
        PaintCounter strip(PartOf<platform::PaintBox>(*window, "SampleStrip"));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        EnterSample(form.Data1, "255");
        // The figures are compared without a wait, since the label changes while the key is
        // handled. The repaints arrive through the event loop and are waited for.
        QCOMPARE(PartOf<QLabel>(*window, "Figures")->text(), QString("Energy kept with N = 8: 100.00 %\nRMS error: 0.0000\nLargest error: 0.0000"));
        QTRY_VERIFY(rows.paints >= 1 && strip.paints >= 1);
        const QImage squares = PartOf<platform::PaintBox>(*window, "SampleStrip")->grab().toImage();
        // The strip is a row of eight squares, limited by its height or an eighth of its width. At
        // 200 by 20 the side is 20, and the first two centres are (10, 10) and (30, 10): the 255
        // just entered is white, the untouched 0 beside it black.
        const int side = std::min(squares.height(), squares.width() / 8);
        QCOMPARE(squares.pixelColor(side / 2, side / 2), QColor(Qt::white));
        QCOMPARE(squares.pixelColor(side + side / 2, side / 2), QColor(Qt::black));

        // Forget the repaints caused by the sample, so the one awaited below can only come after
        // this point.
        rows.paints = 0;
        QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        QCOMPARE(form.State.Model().CoefficientCount, 7);
        // Energy is counted from 128: 127² + 7 · 128² = 130817. The coefficient left out, k = 7,
        // is 255 / 2 · cos(7π/16), about 24.87, and its square, about 619, is 0.47 % of that.
        QVERIFY(PartOf<QLabel>(*window, "Figures")->text().startsWith("Energy kept with N = 7: 99.53 %\n"));
        QCOMPARE(PartOf<QLabel>(*window, "Figures")->text(), FiguresOf(form.State.Model()));
        QTRY_VERIFY(rows.paints >= 1);
    }

    // Each change repaints only what moved, drawing over what the parts
    // showed: what shows must still be each whole part as it now is, after
    // changes of samples, of N and of the kind of row, in another colour
    // scheme, and after the content scrolled away and back.
    void partialRepaintsShowWhatAFullPaintDraws()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        BasisWindow* window = OpenWithF2(form);
        QVERIFY(window);
        // The main window is activated for each edit, because a click in the basis window may have
        // made that one active. Pending events run after each edit, so two edits are not merged
        // into a single repaint.
        const auto edit = [&](platform::Edit* field, const char* text) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            EnterSample(field, text);
            fixture.PaintsAfterPendingEvents();
        };
        // The message names the first wrong part and the kind of change it followed.
        const auto allShownRight = [&](const char* after) {
            const QString wrong = FirstPartShownWrong(*window);
            QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 after %2").arg(wrong, after)));
        };
        edit(form.Data1, "200");
        edit(form.Data3, "-120");
        allShownRight("samples");
        QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        fixture.PaintsAfterPendingEvents();
        allShownRight("N");
        // Switching the kind redraws the rows; the edit that follows then has to update them as
        // plain cosines, not as weighted ones.
        PartOf<QRadioButton>(*window, "UnitChoice")->click();
        edit(form.Data5, "90");
        allShownRight("the basis functions themselves");
        PartOf<QRadioButton>(*window, "WeightedChoice")->click();

        // New background and text colours affect nearly all pixels, so a remnant in the old
        // colours stands out. The edit afterwards checks that a partial repaint on top uses the
        // new ones.
        QPalette dark = window->palette();
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        window->setPalette(dark);
        edit(form.Data2, "-60");
        allShownRight("a dark palette");

        // Half the height forces the rows to scroll, which the test needs to take some of them out
        // of view.
        window->resize(window->width(), window->height() / 2);
        QScrollBar* bar = PartOf<QScrollArea>(*window, "Scroll")->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // Data4 changes while the top rows are out of view, so their repaint has to be made up for
        // when they return. Data6 then changes them in view, on top of what scrolling brought
        // back.
        bar->setValue(bar->maximum());
        edit(form.Data4, "30");
        bar->setValue(0);
        edit(form.Data6, "-30");
        allShownRight("scrolling");
    }

    void closingItLeavesTheMainWindowAsItWas()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        EnterSample(form.Data3, "200");
        // The entry's own repaints must be over before the picture is taken, or the comparison at
        // the end would show them as a change.
        fixture.PaintsAfterPendingEvents();
        const QImage before = form.grab().toImage();
        const QString toolTip = form.Edit1->toolTip();

        BasisWindow* window = OpenWithF2(form);
        QVERIFY(window);
        window->close();
        QTRY_VERIFY(!window->isVisible());

        QVERIFY(form.isVisible());
        // Compared pixel by pixel, so even a changed caption or focus mark in the main window
        // would be noticed.
        QCOMPARE(form.grab().toImage(), before);
        QCOMPARE(form.State.Model().Samples[2], 200.0);
        QCOMPARE(form.State.Model().CoefficientCount, 8);
        QCOMPARE(form.Edit1->toolTip(), toolTip);
        // And it comes back, the same one, brought up to date.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The count changes while the basis window is closed, so its figures are out of date
        // unless reopening refreshes them.
        QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        // The same pointer as before shows that closing only hides the window; it is neither
        // destroyed nor replaced.
        QCOMPARE(OpenWithF2(form), window);
        QVERIFY(window->isVisible());
        QVERIFY(PartOf<QLabel>(*window, "Figures")->text().startsWith("Energy kept with N = 7: "));
        QCOMPARE(PartOf<QLabel>(*window, "Figures")->text(), FiguresOf(form.State.Model()));
    }

    void countFieldCarriesTheFiguresAsTooltipAndDescription()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        const QString hint = "Up and Down arrow keys change it, from 1 to 8.\n";
        // With all eight coefficients the rebuilt signal equals the samples, hence the full share
        // and no error.
        QCOMPARE(form.Edit1->toolTip(), QString("Energy kept with N = 8: 100.00 %\nRMS error: 0.0000\nLargest error: 0.0000"));
        QCOMPARE(form.Edit1->accessibleDescription(), hint + form.Edit1->toolTip());

        EnterSample(form.Data1, "255");
        // Seven steps take the count from 8 to its lowest value, 1, where only the mean is left.
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        QCOMPARE(form.State.Model().CoefficientCount, 1);
        // The mean 31.875 everywhere: 223.125 off at the spike, 31.875 elsewhere.
        QCOMPARE(form.Edit1->toolTip(), QString("Energy kept with N = 1: 56.51 %\nRMS error: 84.3333\nLargest error: 223.1250"));
        QCOMPARE(form.Edit1->accessibleDescription(), hint + form.Edit1->toolTip());
    }

    void figuresTextIsLocaleFreeAndHasNoShareOfNothing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("expected");
        // A negative share stands for no share at all: the test then leaves the energy fields
        // unset, and the text must show a dash instead of a percentage.
        QTest::newRow("all zero") << 3 << -1.0 << QString("Energy kept with N = 3: \u2014\nRMS error: 1.5000\nLargest error: 2.2500");
        QTest::newRow("all") << 8 << 1.0 << QString("Energy kept with N = 8: 100.00 %\nRMS error: 1.5000\nLargest error: 2.2500");
        QTest::newRow("some") << 2 << 0.123456 << QString("Energy kept with N = 2: 12.35 %\nRMS error: 1.5000\nLargest error: 2.2500");
    }

    void figuresTextIsLocaleFreeAndHasNoShareOfNothing()
    {
        QFETCH(int, count);
        QFETCH(double, share);
        QFETCH(QString, expected);
        // Qt keeps a default locale apart from those of C and C++, so both are switched to decimal
        // commas; the points in the expected texts must survive either.
        const ScopedLocale comma(kCommaDecimalLocaleName);
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        dct::ReconstructionFigures figures;
        if (share >= 0) {
            figures.energyShare = share;
            figures.energyPercent = share * 100.0;
        }
        figures.rmsError = 1.5;
        figures.largestError = 2.25;
        const QString text = ReconstructionFiguresText(count, figures);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the German default to the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(text, expected);
    }

    void opensBesideTheMainWindowWhereThereIsRoom_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("expected");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The main window fills x = 0 to 199 of the screen, and a gap of 8 puts the other at 208.
        QTest::newRow("right") << QRect(screen.topLeft(), QSize(200, 200)) << screen.topLeft() + QPoint(208, 0);
        // topRight() is the last pixel inside the screen, so going back 199 sets a 200-pixel
        // window flush with the edge. The other then goes to its left: the gap of 8 and 520 for
        // its own width.
        QTest::newRow("left") << QRect(screen.topRight() - QPoint(199, 0), QSize(200, 200))
                              << screen.topRight() - QPoint(199 + 8 + 520, 0);
    }

    void withoutRoomCoversLessOfTheMainWindowThanTheScreenEdgeWould()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        // Centred, the main window leaves too little on both sides of a small screen: at 800
        // pixels it spans 300 to 499, and 300 are free where 528 are needed.
        window.setGeometry(QRect(screen.topLeft() + QPoint(screen.width() / 2 - 100, 0), QSize(200, 200)));
        LessonState state;
        // The window is built on a bare LessonState, with no main form. The state is declared
        // first and so outlives the window that uses it.
        BasisWindow basis(state, nullptr, "Basis Functions");
        platform::PlaceBeside(basis, window);
        const QRect placed = basis.frameGeometry();
        QVERIFY(screen.contains(placed));
        // QRect::right() is the last pixel inside, hence the + 1 to bring the right edges
        // together.
        const QRect atTheRightEdge(QPoint(screen.right() + 1 - placed.width(), screen.top()), placed.size());
        // Rectangles that do not meet intersect in an empty one, which gives an area of 0.
        const auto covered = [&](const QRect& place) {
            const QRect shared = place.intersected(window.frameGeometry());
            return shared.width() * shared.height();
        };
        QVERIFY(covered(placed) < covered(atTheRightEdge));
    }

    void opensBesideTheMainWindowWhereThereIsRoom()
    {
        QFETCH(QRect, main);
        QFETCH(QPoint, expected);
        QWidget window;
        window.setGeometry(main);
        LessonState state;
        BasisWindow basis(state, nullptr, "Basis Functions");
        platform::PlaceBeside(basis, window);
        QCOMPARE(basis.pos(), expected);
    }

    void partsHaveAccessibleNames()
    {
        FormFixture fixture;
        BasisWindow* window = OpenWithF2(fixture.form());
        QVERIFY(window);
        QStringList names;
        CollectNames(QAccessible::queryAccessibleInterface(window), names);
        // The samples start at 0, so k = 0 is (0 - 128) · √8 = -362.0387 and the other
        // coefficients are 0. Nothing is left out at N = 8, so the bar of k = 7 counts as used.
        for (const char* name : {"Basis Functions", "Weighted basis functions", "Row k = 0", "Row k = 7",
                                 "Coefficient k = 0: -362.0387", "Bar k = 7: 0.0000, used", "Samples as grey levels",
                                 "Rebuilt signal as grey levels",
                                 "Figures: Energy kept with N = 8: 100.00 %\nRMS error: 0.0000\nLargest error: 0.0000"})
            QVERIFY2(names.contains(name), name);
    }

    void leftOutPartsAreHalfwayBetweenInkAndWindow_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::newRow("light") << QColor(239, 239, 239);
        QTest::newRow("dark") << QColor(30, 30, 30);
    }

    void leftOutPartsAreHalfwayBetweenInkAndWindow()
    {
        QFETCH(QColor, window);
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        // The ink is read from the same palette instead of being assumed black, so the rule can be
        // checked on a dark window too.
        const QColor ink = platform::ToQColor(platform::PlotInks(palette).black);
        const QColor grey = platform::ToQColor(platform::PlotInks(palette).grey);
        // Each channel is the mean rounded down: with an ink of 0 on a window of 239 the grey is
        // 119.
        QCOMPARE(grey.red(), (ink.red() + window.red()) / 2);
        QCOMPARE(grey.green(), (ink.green() + window.green()) / 2);
        QCOMPARE(grey.blue(), (ink.blue() + window.blue()) / 2);
    }
};

QTEST_MAIN(BasisWindowTest)
#include "basis_window_test.moc"
