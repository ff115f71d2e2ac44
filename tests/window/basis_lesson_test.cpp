// The basis window as a student meets it: every coefficient whole with its
// sign at any font and any sample, rows that scale or scroll to whatever area
// the screen gives, the switch to the cosines themselves, and a tooltip and a
// spoken name for every part.
#include "lessons/basis/basis_window.h"

#include "dct/example_signals.h"
#include "form_fixture.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/up_down.h"
#include "scoped_font.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <limits>

using plot::BasisRowKind;

using lessons::basis::BasisWindow;

namespace {

// A double holds both 32-bit limits exactly, so no rounding enters the samples here.
constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
constexpr double kHighest = std::numeric_limits<std::int32_t>::max();

BasisWindow* OpenWithF2(TForm1& form)
{
    return OpenWithKey<BasisWindow>(form, Qt::Key_F2, OpenedWhen::Exposed);
}

// Whether label draws text whole in the room it has.
bool ShowsWhole(const QLabel& label, const QString& text)
{
    // The text must match exactly, so one shortened with an ellipsis does not pass. Its advance is
    // measured in the label's own font, which may differ from the application's, against the
    // contents rectangle, which leaves out any frame.
    return label.text() == text &&
           QFontMetrics(label.font()).horizontalAdvance(text) <= label.contentsRect().width();
}

// Looks at rows 0 to row - 1 and stops at the first pixel that is not exactly the background
// colour, so a faint antialiased edge counts as ink too. A row of 0 or less finds nothing; row
// must not exceed the image's height.
bool HasInkAbove(const QImage& image, int row, const QColor& background)
{
    for (int y = 0; y < row; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}

// Walks the accessibility tree depth first, each node before its children. Both lists grow
// together, empty texts included, so the same index in each belongs to the same node.
void Collect(QAccessibleInterface* node, QStringList& names, QStringList& descriptions)
{
    if (!node)
        return;
    names << node->text(QAccessible::Name);
    descriptions << node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), names, descriptions);
}

} // namespace

// Lets addColumn and QFETCH carry a sample block through QVariant. It has to stand at global
// scope, before the test class uses the type.
Q_DECLARE_METATYPE(dct::SampleBlock)

class BasisLessonTest : public QObject {
    Q_OBJECT

private slots:
    void coefficientsShowWholeWithTheirSign_data()
    {
        QTest::addColumn<dct::SampleBlock>("samples");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("fontGrowsWhileOpen");
        // Eight equal samples put everything into k = 0. Samples are taken relative to 128, so it
        // is (-2147483648 - 128) · √8, about -6074001362: ten digits before the point as well as
        // the minus sign.
        const dct::SampleBlock lowest{kLowest, kLowest, kLowest, kLowest, kLowest, kLowest, kLowest, kLowest};
        // Opposite limits side by side make the higher coefficients huge as well, above all k = 7.
        // The mean is -0.5, less 128 is -128.5, so k = 0 is still negative at about -363.45.
        const dct::SampleBlock swings{kLowest, kHighest, kLowest, kHighest, kLowest, kHighest, kLowest, kHighest};
        QTest::newRow("int minimum") << lowest << 0 << false;
        QTest::newRow("int minimum, 18 pt") << lowest << 18 << false;
        QTest::newRow("int limits alternating, 18 pt") << swings << 18 << false;
        QTest::newRow("step, 18 pt") << dct::ExampleSamples(dct::ExampleShape::Step) << 18 << false;
        QTest::newRow("int minimum, font grows to 18 pt") << lowest << 18 << true;
    }

    void coefficientsShowWholeWithTheirSign()
    {
        QFETCH(dct::SampleBlock, samples);
        QFETCH(int, pointSize);
        QFETCH(bool, fontGrowsWhileOpen);
        // Set before the fixture, so that the form and the basis window are built with this font,
        // and undone after both are gone. The row in which the font grows starts with 0 and gets
        // its size once the window is open.
        const ScopedApplicationFont font(fontGrowsWhileOpen ? 0 : pointSize);
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.TakeSamples(samples);
        BasisWindow* window = OpenWithF2(form);
        QVERIFY(window);
        if (fontGrowsWhileOpen)
            ScopedApplicationFont::SetPointSize(pointSize);
        // A new font lays the window out again once its events have run.
        const auto allWhole = [&] {
            for (std::size_t k = 0; k < dct::kBlockLength; ++k)
                if (!ShowsWhole(*PartOf<QLabel>(*window, "RowTitle" + QString::number(k)), PartOf<QLabel>(*window, "RowTitle" + QString::number(k))->text()) ||
                    !ShowsWhole(*PartOf<platform::Label>(*window, "CoefficientText" + QString::number(k)),
                                QString::fromStdString(form.CoefficientLabels()[k]->Caption())))
                    return false;
            return true;
        };
        (void)QTest::qWaitFor(allWhole);
        // The result of the wait is not used: if it ran out, these checks repeat the comparison
        // one part at a time, and the message names k, the expected and shown texts and the width.
        for (int k = 0; k < dct::kBlockLength; ++k) {
            const auto at = static_cast<std::size_t>(k);
            const QString caption = QString::fromStdString(form.CoefficientLabels()[at]->Caption());
            platform::Label& text = *PartOf<platform::Label>(*window, "CoefficientText" + QString::number(at));
            QVERIFY2(ShowsWhole(text, caption), qPrintable(QString("k = %1: \"%2\" shown as \"%3\" in %4 px")
                                                               .arg(k).arg(caption, text.text())
                                                               .arg(text.contentsRect().width())));
            // The spoken name ends in the same digits as the main window's label, so what is heard
            // agrees with what is seen.
            QVERIFY(text.accessibleName().endsWith(caption));
            QVERIFY2(ShowsWhole(*PartOf<QLabel>(*window, "RowTitle" + QString::number(at)), PartOf<QLabel>(*window, "RowTitle" + QString::number(at))->text()), qPrintable(caption));
        }
        // Holds for each data row only because its k = 0 coefficient is negative; a new row needs
        // samples whose mean is below 128.
        QCOMPARE(PartOf<platform::Label>(*window, "CoefficientText0")->text().front(), QChar('-'));
        // A control at least as wide as its size hint has room for its text, at the larger font
        // too.
        for (QRadioButton* choice : {PartOf<QRadioButton>(*window, "WeightedChoice"), PartOf<QRadioButton>(*window, "UnitChoice")})
            QVERIFY(choice->width() >= choice->sizeHint().width());
        QVERIFY(PartOf<QLabel>(*window, "Figures")->width() >= PartOf<QLabel>(*window, "Figures")->sizeHint().width());
    }

    // Placement gives the window at most the screen's available area; the
    // rows then scroll rather than run off, and grow where there is room.
    void rowsScaleWithTheWindowAndScrollBelowTheirSmallest()
    {
        FormFixture fixture;
        BasisWindow* window = OpenWithF2(fixture.form());
        QVERIFY(window);
        // Both the minimum that was set and the one the layout asks for have to fit the screen,
        // since either could otherwise keep the window larger than the area it is given.
        const QSize area = window->screen()->availableGeometry().size();
        QVERIFY(window->minimumSize().width() <= area.width() && window->minimumSize().height() <= area.height());
        QVERIFY(window->minimumSizeHint().width() <= area.width() &&
                window->minimumSizeHint().height() <= area.height());

        window->resize(window->minimumSize());
        // The new size reaches the scroll area through events, hence the wait. A maximum above 0
        // means the content is taller than the view.
        QTRY_VERIFY(PartOf<QScrollArea>(*window, "Scroll")->verticalScrollBar()->maximum() > 0);
        // The shortage must go into scrolling: no curve may be squeezed below its minimum height.
        for (const platform::PaintBox* curve : RowOf<platform::PaintBox>(*window, "Curve"))
            QVERIFY(curve->height() >= curve->minimumHeight());

        // With ample height the scroll range falls back to 0 and the rows take up the extra space.
        // A curve with a minimum of 40 would have to be over 80 high here.
        window->resize(600, 1000);
        QTRY_COMPARE(PartOf<QScrollArea>(*window, "Scroll")->verticalScrollBar()->maximum(), 0);
        QVERIFY(PartOf<platform::PaintBox>(*window, "Curve0")->height() > 2 * PartOf<platform::PaintBox>(*window, "Curve0")->minimumHeight());
        QVERIFY(PartOf<platform::PaintBox>(*window, "Curve0")->width() > PartOf<platform::PaintBox>(*window, "Bar0")->width());
    }

    // At 128 everywhere every coefficient is 0: weighted, each row is its
    // flat zero line; as the cosines themselves, each swings up to its top.
    void switchShowsTheCosinesThemselves()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.TakeSamples(dct::ExampleSamples(dct::ExampleShape::Flat));
        BasisWindow* window = OpenWithF2(form);
        QVERIFY(window);
        QCOMPARE(window->RowKind(), BasisRowKind::Weighted);
        const QColor background = window->palette().color(QPalette::Window);
        // The zero line runs at mid-height, and the margin of 4 pixels leaves room for its
        // thickness. In a curve 60 high, rows 0 to 25 must be bare.
        for (platform::PaintBox* curve : RowOf<platform::PaintBox>(*window, "Curve"))
            QVERIFY(!HasInkAbove(curve->grab().toImage(), curve->height() / 2 - 4, background));
        QCOMPARE(PartOf<QWidget>(*window, "RowsArea")->accessibleName(), QString("Weighted basis functions"));

        // The click is handled before mouseClick returns, so the kind of row can be compared
        // without waiting.
        QTest::mouseClick(PartOf<QRadioButton>(*window, "UnitChoice"), Qt::LeftButton);
        QCOMPARE(window->RowKind(), BasisRowKind::Unit);
        // The same area that was bare must now hold ink in all eight rows. k = 0 passes as well,
        // because its cosine is the constant 1, drawn above the zero line.
        for (platform::PaintBox* curve : RowOf<platform::PaintBox>(*window, "Curve"))
            QVERIFY(HasInkAbove(curve->grab().toImage(), curve->height() / 2 - 4, background));
        QCOMPARE(PartOf<QWidget>(*window, "RowsArea")->accessibleName(), QString("Basis functions at amplitude 1"));
        QVERIFY(PartOf<platform::PaintBox>(*window, "Curve3")->accessibleDescription().contains("at amplitude 1"));
        // The coefficients and bars stay as they are.
        QCOMPARE(PartOf<platform::Label>(*window, "CoefficientText3")->text(), QString("0.0000"));
        QCOMPARE(PartOf<platform::PaintBox>(*window, "Bar3")->accessibleName(), QString("Bar k = 3: 0.0000, used"));
    }

    void everyRowAndBarHasATooltipAndASpokenText()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.TakeSamples({52, 55, 61, 66, 70, 61, 64, 73});
        // One step down from 8 leaves out exactly k = 7, so the loop below meets both wordings:
        // "used" for k = 0 to 6 and "left out by the count" for 7.
        QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        QCOMPARE(form.State.Model().CoefficientCount, 7);
        BasisWindow* window = OpenWithF2(form);
        QVERIFY(window);

        QStringList names;
        QStringList descriptions;
        // The texts are collected from the accessibility tree and not from the widgets, so a part
        // that has a name but cannot be reached from the window is noticed.
        Collect(QAccessible::queryAccessibleInterface(window), names, descriptions);
        for (int k = 0; k < dct::kBlockLength; ++k) {
            const auto at = static_cast<std::size_t>(k);
            const QString coefficient = QString::fromStdString(form.CoefficientLabels()[at]->Caption());
            const QString use = k < 7 ? "used" : "left out by the count";
            QVERIFY2(names.contains(QString("Coefficient k = %1: %2").arg(k).arg(coefficient)), qPrintable(coefficient));
            QVERIFY(names.contains(QString("Bar k = %1: %2, %3").arg(k).arg(coefficient, use)));
            QVERIFY(names.contains(QString("Row k = %1").arg(k)));
            // One description serves three places: the curve's own, the accessibility tree, and
            // the tooltip of the row's title. Changing its wording in one of them breaks the
            // comparisons below.
            const QString row = PartOf<platform::PaintBox>(*window, "Curve" + QString::number(at))->accessibleDescription();
            QVERIFY2(row.startsWith(QString("k = %1 (").arg(k)) && row.contains("coefficient " + coefficient + ", " + use) &&
                         row.contains("at samples 1 to 8: "),
                     qPrintable(row));
            QVERIFY(descriptions.contains(row));

            for (platform::PaintBox* part : {PartOf<platform::PaintBox>(*window, "Curve" + QString::number(at)), PartOf<platform::PaintBox>(*window, "Bar" + QString::number(at))}) {
                // Sends the event that a resting pointer would cause, so the test needs neither a
                // real pointer nor the hover delay.
                QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), part->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(part, &rest);
                QTRY_VERIFY(QToolTip::isVisible());
                // The tooltip is shared by the whole application, so its text tells whether this
                // part's tip is up or still that of the part before.
                QCOMPARE(QToolTip::text(), part->toolTip());
                QVERIFY(!part->toolTip().isEmpty());
            }
            QCOMPARE(PartOf<QLabel>(*window, "RowTitle" + QString::number(at))->toolTip(), row);
        }
        QVERIFY(PartOf<QLabel>(*window, "RowTitle0")->text().startsWith("k = 0"));
        // Basis function k runs through k / 2 periods over the block, so k = 3 makes 3 / 2 = 1½
        // waves.
        QCOMPARE(PartOf<QLabel>(*window, "RowTitle3")->text(), QString("k = 3 · 1½ waves"));
        // The legend has characters outside ASCII, such as ≥, so the names are decoded as UTF-8
        // before they are looked up.
        for (const char* name : {"used (k < N)", "left out (k ≥ N)",
                                 "Weighted by the coefficients", "The basis functions themselves"})
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
        QVERIFY(names.contains("Figures: " + PartOf<QLabel>(*window, "Figures")->text()));
        QVERIFY(PartOf<QLabel>(*window, "Figures")->text().startsWith("Energy kept with N = 7: "));
        QVERIFY(window->windowTitle() == "Basis Functions");
        // The last tip is a window of its own and would otherwise stay up after the test.
        QToolTip::hideText();
    }
};

// Makes the application object and runs the private slots. The class is defined in this source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(BasisLessonTest)
#include "basis_lesson_test.moc"
