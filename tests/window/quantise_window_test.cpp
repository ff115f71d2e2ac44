// The Quantise window on the real widgets: F6 and the plot's menu open it, a
// quality or a step changes the lesson, off gives it back exactly, a bad step
// is refused in sight, and the main window never shows anything but the exact
// coefficients.
#include "dct/number_text.h"
#include "dct/quantisation_figures.h"
#include "dct/quantised_text.h"
#include "export/export.h"
#include "form_fixture.h"
#include "platform/edit.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/up_down.h"
#include "lessons/basis/basis_window.h"
#include "form/form_start_state.h"
#include "form/plot_menu.h"
#include "lessons/quantise/quantisation_figures_text.h"
#include "lessons/quantise/quantise_window.h"
#include "lessons/common/reconstruction_figures_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <variant>

using lessons::basis::BasisWindow;
using lessons::quantise::QuantisationFiguresText;
using lessons::quantise::QuantiseWindow;
using lessons::ReconstructionFiguresText;

namespace {

// Neighbours in kRow differ by at most 9, in kBusyRow by up to 218 (37 to 255), so the second puts
// far more into the higher coefficients.
constexpr dct::SampleBlock kRow{52, 55, 61, 66, 70, 61, 64, 73};
constexpr dct::SampleBlock kBusyRow{12, 200, 37, 255, 90, 0, 140, 66};

// Gives null when no window comes up, so the tests check the result before they use it.
QuantiseWindow* OpenWithF6(TForm1& form)
{
    return OpenWithKey<QuantiseWindow>(form, Qt::Key_F6);
}

// Lists the cells row by row, the order WorksheetCells uses, so the two lists can be compared
// directly. Each cell must have an item, since item() gives null for one that was never filled.
QStringList TableCells(const QuantiseWindow& window)
{
    QStringList cells;
    for (int row = 0; row < PartOf<QTableWidget>(window, "Table")->rowCount(); ++row)
        for (int column = 0; column < PartOf<QTableWidget>(window, "Table")->columnCount(); ++column)
            cells << PartOf<QTableWidget>(window, "Table")->item(row, column)->text();
    return cells;
}

// The worksheet's lines as the table's cells, row by row.
QStringList WorksheetCells(const dct::QuantisedRow& row)
{
    QStringList cells;
    // SkipEmptyParts drops the empty piece that a newline at the end of the text would leave.
    for (const QString& line : QString::fromStdString(dct::QuantisedCoefficientsText(row)).split('\n', Qt::SkipEmptyParts))
        cells << line.split('\t');
    return cells;
}

// Chooses a mode with the keyboard, as a student would.
void ChooseMode(QuantiseWindow& window, int index)
{
    PartOf<QComboBox>(window, "Mode")->setFocus();
    // Each key press moves one entry, and the entries on the way are really selected, so the
    // window goes through those modes too. The index must be one the box has, or the loop would
    // not end.
    while (PartOf<QComboBox>(window, "Mode")->currentIndex() < index)
        QTest::keyClick(PartOf<QComboBox>(window, "Mode"), Qt::Key_Down);
    while (PartOf<QComboBox>(window, "Mode")->currentIndex() > index)
        QTest::keyClick(PartOf<QComboBox>(window, "Mode"), Qt::Key_Up);
}

// Works key by key, so the field is empty for a moment and then holds each beginning of the text:
// "25.5" comes as 2, 25, 25. and 25.5. A window that listens to the field sees them all, and the
// last one must win.
void TypeInto(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The whole text at once, as a paste gives it: typed, "10000.5" would pass
// through the good step 10000 on its way.
void PasteInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // An empty text is entered by deleting the selection, which also brings the field to its new
    // content in one step.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Reads the captions as they are drawn on the main window, in the order of the coefficients.
QStringList CaptionTexts(TForm1& form)
{
    QStringList texts;
    for (const platform::Label* label : form.CoefficientLabels())
        texts << label->text();
    return texts;
}

// Worked out afresh from the samples, with four decimals, and not read from a window, so a
// quantised value cannot slip into what the tests expect.
QStringList ExactCaptions(const dct::SampleBlock& samples)
{
    QStringList texts;
    for (const double c : dct::ForwardDCT(samples))
        texts << QString::fromStdString(dct::FormatFixed(c, 4));
    return texts;
}

// The figures for a model that has not been quantised, with the count the model itself holds.
QString ExactFigures(const DctModel& model)
{
    return ReconstructionFiguresText(model.CoefficientCount, dct::ReconstructionFiguresOf(model));
}

} // namespace

// The tests open the window from the main form and find its widgets by object name through PartOf.
// Expected tables and figures mostly come from the dct functions, applied to the form's own model;
// one test uses numbers worked out by hand instead.
class QuantiseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f6OpensOneWindowWithQuantisationOff()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // The samples are set before the window exists, so its first filling has to come from the
        // model as it stands.
        form.TakeSamples(kRow);
        QuantiseWindow* window = OpenWithF6(form);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Quantise"));
        // The main window must stay usable beside it; the tests that change samples while it is
        // open depend on this.
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QVERIFY(std::holds_alternative<dct::NoQuantisation>(window->CurrentQuantisation()));
        // The braces turn the enumerator into an int, because QCOMPARE wants the same type on both
        // sides.
        QCOMPARE(PartOf<QComboBox>(*window, "Mode")->currentIndex(), int{QuantiseWindow::kOff});
        QVERIFY(!PartOf<QSpinBox>(*window, "Quality")->isEnabled());
        QVERIFY(!PartOf<QLineEdit>(*window, "Step")->isEnabled());
        // Off, both value columns hold the exact coefficients.
        for (int k = 0; k < dct::kBlockLength; ++k) {
            QCOMPARE(PartOf<QTableWidget>(*window, "Table")->item(k, QuantiseWindow::kCoefficientColumn)->text(), ExactCaptions(kRow)[k]);
            QCOMPARE(PartOf<QTableWidget>(*window, "Table")->item(k, QuantiseWindow::kDequantisedColumn)->text(), ExactCaptions(kRow)[k]);
        }
        QCOMPARE(PartOf<QLabel>(*window, "Figures")->text(), ExactFigures(form.State.Model()));

        // The new window took the activation, so the main one gets it back before the second F6.
        // Activation comes from the platform some time later and is waited for.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F6);
        // The search finds every QuantiseWindow below the form, so a second one would be counted
        // even if it were hidden.
        QCOMPARE(form.findChildren<QuantiseWindow*>().size(), 1);
    }

    void theMenuNamesBothLessonsWithTheirKeys()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        QAction* quantise = nullptr;
        QAction* build = nullptr;
        for (QAction* action : form.PlotMenu->actions()) {
            // Compared with the ampersand and the key name, so the shortcut letter is checked as
            // well as the words.
            if (MenuText(*action) == QString("&Quantise…\tF6"))
                quantise = action;
            if (MenuText(*action) == QString("B&uild the Signal…\tF5"))
                build = action;
        }
        QVERIFY(quantise && build);
        quantise->trigger();
        // The first half guards the second: until the window exists, findChild gives null and
        // isVisible is not called.
        QTRY_VERIFY(form.findChild<QuantiseWindow*>() && form.findChild<QuantiseWindow*>()->isVisible());
    }

    void theBasisWindowLeadsToTheLessonToo()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        QTest::keyClick(&form, Qt::Key_F2);
        BasisWindow* basis = nullptr;
        // The assignment is inside the condition so that each try looks again; afterwards basis
        // holds the window for the click.
        QTRY_VERIFY((basis = form.findChild<BasisWindow*>()) && basis->isVisible());
        // Shown to be absent before the click, so the window found afterwards can only come from
        // the button.
        QVERIFY(!form.findChild<QuantiseWindow*>());
        QTest::mouseClick(PartOf<QPushButton>(*basis, "QuantiseButton"), Qt::LeftButton);
        QTRY_VERIFY(form.findChild<QuantiseWindow*>() && form.findChild<QuantiseWindow*>()->isVisible());
    }

    // The row's step, the level and the dequantised value check by hand in
    // both modes; the legend says where the row's step comes from and the
    // figures which count they rebuild from.
    void eachRowChecksByHandAndTheFiguresNameTheirCount()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // These samples add up to 830, which is 194 below 8 · 128, and -194 ÷ √8 gives the
        // -68.5894 expected in the first row.
        form.TakeSamples({20, 30, 40, 200, 210, 220, 60, 50});
        form.UpDown1->SetPosition(3);
        QTRY_COMPARE(form.State.Model().CoefficientCount, 3);
        QuantiseWindow* window = OpenWithF6(form);
        QVERIFY(window);
        const QTableWidget* table = PartOf<QTableWidget>(*window, "Table");
        // Reads the first row anew at each call, so the same lambda serves for each setting.
        const auto rowOne = [&] {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(0, column)->text();
            return cells;
        };
        // For quality 15 the table step is 53 and the row step 53 ÷ √8 = 18.7383; -68.5894 ÷
        // 18.7383 is -3.66, rounded to -4, and -4 · 18.7383 gives -74.9533. With the single step
        // 53 nothing is divided by √8: -68.5894 ÷ 53 is -1.29, so the level is -1 and the value
        // -53.
        const struct {
            dct::Quantisation setting;
            QStringList firstRow;
            // The cell shows four decimals; the tooltip must have the row step in full, so that
            // the product can be checked without the rounding of the display.
            QString rowStepTip;
            QString legendStart;
        } cases[] = {
            {dct::QualityQuantisation{15}, {"-68.5894", "53", "18.7383", "-4", "-74.9533"}, "18.738329701443508",
             QString::fromUtf8("Row step = table step \u00f7 \u221a8: the row stands for a block of eight equal rows")},
            {dct::StepQuantisation{53}, {"-68.5894", "53", "53", "-1", "-53.0000"}, "53",
             "Row step = table step: the one step divides every coefficient."},
        };
        for (const auto& c : cases) {
            window->SetQuantisation(c.setting);
            QCOMPARE(rowOne(), c.firstRow);
            QCOMPARE(table->item(0, QuantiseWindow::kRowStepColumn)->toolTip(), c.rowStepTip);
            QVERIFY2(PartOf<QLabel>(*window, "StepLegend")->text().startsWith(c.legendStart),
                     qPrintable(PartOf<QLabel>(*window, "StepLegend")->text()));
            QVERIFY(PartOf<QLabel>(*window, "StepLegend")->text().endsWith(
                QString::fromUtf8("Level = coefficient \u00f7 row step, rounded; dequantised = level \u00d7 row step.")));
            // The figures must name the count set above, although the table still lists all eight
            // coefficients.
            QVERIFY2(PartOf<QLabel>(*window, "Figures")->text().startsWith("Error energy with N = 3: "),
                     qPrintable(PartOf<QLabel>(*window, "Figures")->text()));
        }
        // Going back to off must change the wording too: energy kept in place of error energy.
        window->SetQuantisation(dct::NoQuantisation{});
        QVERIFY(PartOf<QLabel>(*window, "StepLegend")->text().startsWith("Off: "));
        QVERIFY(PartOf<QLabel>(*window, "Figures")->text().startsWith("Energy kept with N = 3: "));
    }

    void qualityChangesTheLessonAndOffRestoresItExactly()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.TakeSamples(kBusyRow);
        form.UpDown1->SetPosition(6);
        QTRY_COMPARE(form.State.Model().CoefficientCount, 6);
        QuantiseWindow* window = OpenWithF6(form);
        QVERIFY(window);
        // Taken before quantisation is switched on, as the texts that switching it off must bring
        // back.
        const QStringList offCells = TableCells(*window);
        const QString offFigures = PartOf<QLabel>(*window, "Figures")->text();

        ChooseMode(*window, QuantiseWindow::kQuality);
        QVERIFY(PartOf<QSpinBox>(*window, "Quality")->isEnabled());
        TypeInto(PartOf<QSpinBox>(*window, "Quality"), "10");
        QCOMPARE(PartOf<QSpinBox>(*window, "Quality")->value(), 10);
        // The expected row comes from the same dct functions, so this checks that the window shows
        // their result; the arithmetic itself is checked by hand in the test above.
        const dct::QuantisedRow row = dct::QuantiseRow(form.State.Model(), dct::QualityQuantisation{10});
        QCOMPARE(TableCells(*window), WorksheetCells(row));
        QCOMPARE(PartOf<QLabel>(*window, "Figures")->text(), QuantisationFiguresText(form.State.Model().CoefficientCount, dct::QuantisationFiguresOf(form.State.Model(), row)));
        QVERIFY(PartOf<QLabel>(*window, "Figures")->text() != offFigures);

        // Zero levels stand out; the others do not.
        int zeros = 0;
        for (int k = 0; k < dct::kBlockLength; ++k) {
            const QTableWidgetItem* level = PartOf<QTableWidget>(*window, "Table")->item(k, QuantiseWindow::kLevelColumn);
            // A level of minus zero equals 0.0 as well, so a small negative coefficient rounded
            // away counts as a zero.
            const bool zero = row.levels[static_cast<std::size_t>(k)] == 0.0;
            zeros += zero ? 1 : 0;
            QCOMPARE(level->font().bold(), zero);
            // A zero's tooltip says what it means; any other has the level whole.
            QCOMPARE(level->toolTip() == level->text(), !zero);
            QVERIFY(!level->toolTip().isEmpty());
        }
        // Both kinds must occur, or the loop above would have tried only one side of each
        // comparison.
        QVERIFY(zeros > 0 && zeros < dct::kBlockLength);

        // A new quality is taken at once.
        TypeInto(PartOf<QSpinBox>(*window, "Quality"), "90");
        QCOMPARE(TableCells(*window),
                 WorksheetCells(dct::QuantiseRow(form.State.Model(), dct::QualityQuantisation{90})));

        ChooseMode(*window, QuantiseWindow::kOff);
        // The texts must match the recorded ones exactly, so quantised values may not remain in a
        // cell.
        QCOMPARE(TableCells(*window), offCells);
        QCOMPARE(PartOf<QLabel>(*window, "Figures")->text(), offFigures);
        for (int k = 0; k < dct::kBlockLength; ++k)
            QVERIFY(!PartOf<QTableWidget>(*window, "Table")->item(k, QuantiseWindow::kLevelColumn)->font().bold());
    }

    void aStepIsTakenAndABadOneRefusedInSight()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.TakeSamples(kBusyRow);
        QuantiseWindow* window = OpenWithF6(form);
        QVERIFY(window);
        ChooseMode(*window, QuantiseWindow::kStep);
        QVERIFY(PartOf<QLineEdit>(*window, "Step")->isEnabled());
        TypeInto(PartOf<QLineEdit>(*window, "Step"), "25.5");
        // isHidden asks about the label itself and does not depend on whether the window around it
        // is shown.
        QVERIFY(PartOf<QLabel>(*window, "StepRefusal")->isHidden());
        QCOMPARE(std::get<dct::StepQuantisation>(window->CurrentQuantisation()).step, 25.5);
        // The table for the last good step, which must stay through the refusals below.
        const QStringList taken = TableCells(*window);
        QCOMPARE(taken, WorksheetCells(dct::QuantiseRow(form.State.Model(), dct::StepQuantisation{25.5})));

        // No number, a negative one, zero, a tiny one, one above 10000 and an empty field. By
        // contrast, 1e-280 written out in decimals is taken in a later test.
        for (const char* bad : {"abc", "-3", "0", "1e-300", "10000.5", ""}) {
            PasteInto(PartOf<QLineEdit>(*window, "Step"), bad);
            // The refused text stays in the field, so the student sees what was refused and can
            // correct it.
            QCOMPARE(PartOf<QLineEdit>(*window, "Step")->text(), QString(bad));
            QVERIFY2(PartOf<QLabel>(*window, "StepRefusal")->isVisible(), bad);
            QVERIFY2(!PartOf<QLabel>(*window, "StepRefusal")->text().isEmpty(), bad);
            // A refusal leaves the last good step in force, in the setting as well as in the
            // table.
            QCOMPARE(std::get<dct::StepQuantisation>(window->CurrentQuantisation()).step, 25.5);
            QCOMPARE(TableCells(*window), taken);
        }
        // A good step after the bad ones must take the refusal away and be used at once.
        TypeInto(PartOf<QLineEdit>(*window, "Step"), "4");
        QVERIFY(PartOf<QLabel>(*window, "StepRefusal")->isHidden());
        QCOMPARE(std::get<dct::StepQuantisation>(window->CurrentQuantisation()).step, 4.0);
    }

    // The Quality box is disabled outside its mode, but an assistive tool
    // can still set its value: neither a step nor off turns into a quality.
    void aDisabledQualityBoxSetFromOutsideLeavesTheModeAlone()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.TakeSamples(kBusyRow);
        QuantiseWindow* window = OpenWithF6(form);
        QVERIFY(window);
        // The value interface is the way a screen reader would set the box, and it is reached here
        // without going through the keyboard or the mouse.
        QAccessibleInterface* quality = QAccessible::queryAccessibleInterface(PartOf<QSpinBox>(*window, "Quality"));
        QVERIFY(quality && quality->valueInterface());
        for (const int mode : {int{QuantiseWindow::kStep}, int{QuantiseWindow::kOff}}) {
            ChooseMode(*window, mode);
            QVERIFY(!PartOf<QSpinBox>(*window, "Quality")->isEnabled());
            // Recorded after the mode is chosen, so that only the two changes below can make a
            // difference.
            const dct::Quantisation before = window->CurrentQuantisation();
            const QStringList cells = TableCells(*window);
            const QString figures = PartOf<QLabel>(*window, "Figures")->text();
            // The new value must differ from the present one, or nothing would change and the test
            // would show nothing: 20 is used unless the box already holds it.
            quality->valueInterface()->setCurrentValue(PartOf<QSpinBox>(*window, "Quality")->value() == 20 ? 21 : 20);
            PartOf<QSpinBox>(*window, "Quality")->setValue(PartOf<QSpinBox>(*window, "Quality")->value() + 1);
            // The index tells only which kind of quantisation is in force; that the values stayed
            // too is seen from the cells and the figures.
            QCOMPARE(window->CurrentQuantisation().index(), before.index());
            QCOMPARE(TableCells(*window), cells);
            QCOMPARE(PartOf<QLabel>(*window, "Figures")->text(), figures);
        }
    }

    // The smallest step over the largest samples gives levels of hundreds of
    // digits, cut in their column: every number's tooltip has it whole.
    void everyCutNumberHasItsWholeTextAsATooltip()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // The largest 32-bit value in both signs, to make the coefficients as long as samples of
        // this kind can.
        form.TakeSamples({2147483647, -2147483647, 2147483647, 0, 2147483647, -2147483647, 12, 2147483647});
        QuantiseWindow* window = OpenWithF6(form);
        QVERIFY(window);
        ChooseMode(*window, QuantiseWindow::kStep);
        // 279 zeros and a 1 after the point make 1e-280. Written out rather than as an exponent,
        // it is pasted because typing would pass through "0." and a long row of zeros.
        PasteInto(PartOf<QLineEdit>(*window, "Step"), "0." + QString(279, '0') + "1");
        QVERIFY(PartOf<QLabel>(*window, "StepRefusal")->isHidden());
        int longest = 0;
        for (int k = 0; k < dct::kBlockLength; ++k)
            for (const int column : {int{QuantiseWindow::kCoefficientColumn}, int{QuantiseWindow::kStepColumn},
                                     int{QuantiseWindow::kLevelColumn}, int{QuantiseWindow::kDequantisedColumn}}) {
                const QTableWidgetItem* item = PartOf<QTableWidget>(*window, "Table")->item(k, column);
                longest = std::max(longest, int(item->text().size()));
                // A level of 0 is left out because its tooltip explains the zero instead of
                // repeating it.
                if (column != QuantiseWindow::kLevelColumn || item->text() != "0")
                    QCOMPARE(item->toolTip(), item->text());
            }
        // The first coefficient is about 1.5 · 10^9, and divided by 1e-280 it gives a level of 290
        // digits. The check shows that such numbers stand in the cells in full, so the tooltips
        // were tested on long texts.
        QVERIFY(longest > 280);
    }

    // However narrow the window (as at scale 2 on a small screen), the table
    // keeps room for each column's heading and a usual coefficient's text:
    // the window's content scrolls instead of cutting the last columns.
    void theTableNeverSqueezesItsColumnsBelowTheirTexts()
    {
        FormFixture fixture;
        QuantiseWindow* window = OpenWithF6(fixture.form());
        QVERIFY(window);
        auto* table = PartOf<QTableWidget>(*window, "Table");
        QHeaderView* header = table->horizontalHeader();
        // Adds up the row headings and, for each column, the wider of its heading and "-362.0387".
        // That number is the first coefficient of eight samples of 0: -8 · 128 ÷ √8.
        int needed = table->verticalHeader()->width();
        for (int column = 0; column < table->columnCount(); ++column)
            needed += std::max(header->fontMetrics().horizontalAdvance(table->horizontalHeaderItem(column)->text()),
                               table->fontMetrics().horizontalAdvance("-362.0387"));
        // The least width may be set outright or follow from the size hint, so the larger of the
        // two counts.
        QVERIFY(std::max(table->minimumWidth(), table->minimumSizeHint().width()) >= needed);
        window->resize(320, window->height());
        // The layout follows the new size through events, which have to run before the width is
        // read.
        QApplication::processEvents();
        QVERIFY(table->width() >= needed);
    }

    void itFollowsTheMainWindowsSamplesAndCount()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        QuantiseWindow* window = OpenWithF6(form);
        QVERIFY(window);
        // Set before the samples change, so the test also shows that new samples leave the setting
        // as it is.
        window->SetQuantisation(dct::QualityQuantisation{30});
        form.TakeSamples(kBusyRow);
        const dct::QuantisedRow row = dct::QuantiseRow(form.State.Model(), dct::QualityQuantisation{30});
        QCOMPARE(TableCells(*window), WorksheetCells(row));
        form.UpDown1->SetPosition(3);
        QTRY_COMPARE(form.State.Model().CoefficientCount, 3);
        // The row from before the change of count still serves: the count only decides how many of
        // its values the figures use.
        QCOMPARE(PartOf<QLabel>(*window, "Figures")->text(), QuantisationFiguresText(form.State.Model().CoefficientCount, dct::QuantisationFiguresOf(form.State.Model(), row)));
    }

    void theMainWindowCaptionsTooltipAndPrintStayExact()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.TakeSamples(kBusyRow);
        form.UpDown1->SetPosition(5);
        QTRY_COMPARE(form.State.Model().CoefficientCount, 5);
        // A copy from before quantisation; the main window is held against it after the setting
        // has changed.
        const DctModel exact = form.State.Model();
        QuantiseWindow* window = OpenWithF6(form);
        QVERIFY(window);
        window->SetQuantisation(dct::QualityQuantisation{5});
        // Makes sure that quality 5 really alters these coefficients; otherwise the checks below
        // would pass even if quantised values reached the main window.
        QVERIFY(dct::QuantisedModel(exact, dct::QualityQuantisation{5}).Coefficients != exact.Coefficients);

        QCOMPARE(form.State.Model().Coefficients, exact.Coefficients);
        QCOMPARE(CaptionTexts(form), ExactCaptions(kBusyRow));
        QCOMPARE(form.Edit1->toolTip(), ExactFigures(exact));
        // The Quantise window is the active one by now, so the main window is brought back before
        // its button is clicked.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        QFile file(fixture.WorkFile("text.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The printed file is compared as a whole with the text made from the copy, so one
        // quantised digit in it would show.
        QCOMPARE(file.readAll().toStdString(), files::RebuiltSignalText(exact));
    }

    void theStartStateOpensItWithTheSetting()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        options::StartState start;
        start.quantisation = dct::StepQuantisation{0.25};
        ApplyStartState(start, form);
        auto* window = form.findChild<QuantiseWindow*>();
        // Looked up without waiting, because the window must already be made when ApplyStartState
        // returns; only its appearance on the screen is awaited.
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(PartOf<QComboBox>(*window, "Mode")->currentIndex(), int{QuantiseWindow::kStep});
        QCOMPARE(PartOf<QLineEdit>(*window, "Step")->text(), QString("0.25"));
        QCOMPARE(std::get<dct::StepQuantisation>(window->CurrentQuantisation()).step, 0.25);

        start.quantisation = dct::QualityQuantisation{75};
        // Applied a second time to the same form: the window found above must take the new
        // setting, mode and value box included.
        ApplyStartState(start, form);
        QCOMPARE(PartOf<QComboBox>(*window, "Mode")->currentIndex(), int{QuantiseWindow::kQuality});
        QCOMPARE(PartOf<QSpinBox>(*window, "Quality")->value(), 75);
        QCOMPARE(std::get<dct::QualityQuantisation>(window->CurrentQuantisation()).quality, 75);
    }

    void noWindowOpensWithoutAQuantisation()
    {
        FormFixture fixture;
        // A start state left at its defaults asks for no quantisation, and the search finds hidden
        // windows too, so none may even have been made.
        ApplyStartState(options::StartState{}, fixture.form());
        QVERIFY(!fixture.form().findChild<QuantiseWindow*>());
    }
};

QTEST_MAIN(QuantiseWindowTest)
#include "quantise_window_test.moc"
