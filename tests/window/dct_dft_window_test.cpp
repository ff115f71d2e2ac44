// The window that sets the DCT beside the DFT: F3 opens one, it follows the
// main window's samples and count, its numbers are those of the arithmetic,
// and Escape closes it.
#include "lessons/dct_dft/dct_dft_window.h"
#include "comma_decimals.h"
#include "dct/basis.h"
#include "dct/dft.h"
#include "dct/dft_rebuild.h"
#include "dct/energy_compaction.h"
#include "form_fixture.h"
#include "platform/edit.h"
#include "platform/paint_box.h"
#include "platform/up_down.h"
#include "lessons/dct_dft/dct_dft_text.h"
#include "lessons/help/help_text.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using lessons::dct_dft::CompactionText;
using lessons::dct_dft::DctDftWindow;
using lessons::help::HelpHtml;
using lessons::dct_dft::RebuiltErrorsText;
using lessons::dct_dft::TransformValuesText;

namespace {

// Serves the first opening and later ones alike; the tests compare the pointers it returns to tell
// whether the same window came back.
DctDftWindow* OpenWithF3(TForm1& form)
{
    return OpenWithKey<DctDftWindow>(form, Qt::Key_F3);
}

// Waits for the widgets' idea of the active window too: after a close it
// lags behind the platform's, and keys would reach no widget meanwhile.
bool BackToTheMainWindow(TForm1& form)
{
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form) && QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; });
}

// Types a sample as a student would. Selecting all first makes the typed digits replace the
// field's old text instead of joining it, and Tab then leaves the field.
void EnterSample(platform::Edit* field, const char* text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Lines count from 0. For a line that does not exist, value() gives an empty string, so the
// comparison fails with a message instead of reading past the list.
QString Line(const QLabel* label, int line)
{
    return label->text().split('\n').value(line);
}

// What the window's three labels should read for the model as it stands.
void CompareWithTheArithmetic(const DctDftWindow& window, const DctModel& model)
{
    // The DFT is worked out here from the samples; the DCT coefficients and the count are read
    // from the model.
    const dct::DftBlock transform = dct::ForwardDFT(model.Samples);
    // A QCOMPARE that fails in here marks the test as failed but returns from this helper only;
    // the calling test goes on with its next line.
    QCOMPARE(PartOf<QLabel>(window, "ValueNumbers")->text(), TransformValuesText(model.Coefficients, transform));
    // The one label of the three whose text depends on the count: both transforms rebuild the row
    // from that many real numbers.
    QCOMPARE(PartOf<QLabel>(window, "RebuiltErrors")->text(),
             RebuiltErrorsText(model.CoefficientCount, dct::ReconstructionFiguresOf(model),
                               dct::DftReconstructionFiguresOf(model.Samples, model.CoefficientCount)));
    // Compaction is listed for every N at once, so it needs the samples but not the model's
    // present count.
    QCOMPARE(PartOf<QLabel>(window, "CompactionNumbers")->text(), CompactionText(dct::EnergyCompactionOf(model.Samples)));
}

} // namespace

// The tests change the samples and the count through the main window or its form and read the
// result from the lesson window's labels, found by object name. Some expected texts are written
// out in full, so that they hold on their own; CompareWithTheArithmetic then checks the three
// labels whole against the dct functions.
class DctDftWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f3OpensOneNonModalWindowAndBringsTheSameOneBack()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // The window does not exist before the first F3, so what is found later was made by the
        // key.
        QVERIFY(!form.findChild<DctDftWindow*>());
        DctDftWindow* window = OpenWithF3(form);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), QString("DCT and DFT"));
        QCOMPARE(window->windowModality(), Qt::NonModal);

        // The main window must be active again, so that F3 is pressed there and not in the lesson
        // window.
        QVERIFY(BackToTheMainWindow(form));
        QCOMPARE(OpenWithF3(form), window);
        // Closing has to hide the window and not delete it: the same pointer is used on the next
        // lines and must come back with the next F3.
        window->close();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(BackToTheMainWindow(form));
        QCOMPARE(OpenWithF3(form), window);
        QVERIFY(window->isVisible());
        // findChildren counts hidden windows too, so a second one made on the way would show up
        // here.
        QCOMPARE(form.findChildren<DctDftWindow*>().size(), 1);
    }

    void followsATypedSampleAndTheCountArrows()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        DctDftWindow* window = OpenWithF3(form);
        QVERIFY(window);
        // The counters are in place before the sample changes, so that the repaints it causes are
        // counted.
        PaintCounter values(PartOf<platform::PaintBox>(*window, "Values"));
        PaintCounter rebuilt(PartOf<platform::PaintBox>(*window, "Rebuilt"));
        QVERIFY(BackToTheMainWindow(form));

        EnterSample(form.Data1, "255");
        QCOMPARE(form.State.Model().Samples[0], 255.0);
        // C_0 and X_0 are both (255 - 8 * 128) / sqrt 8; X_0 of a real row is real.
        QCOMPARE(Line(PartOf<QLabel>(*window, "ValueNumbers"), 0), QString("k = 0: DCT -271.8826; DFT re -271.8826, im 0.0000"));
        // The count starts at 8. With all eight numbers nothing is left out of the rebuilt row, so
        // the DCT's errors on the next line are zero.
        QCOMPARE(Line(PartOf<QLabel>(*window, "RebuiltErrors"), 0), QString("From N = 8 real numbers each:"));
        QCOMPARE(Line(PartOf<QLabel>(*window, "RebuiltErrors"), 1), QString("DCT: RMS error 0.0000, largest error 0.0000"));
        CompareWithTheArithmetic(*window, form.State.Model());
        // The labels are read directly after the change, but painting comes through the event
        // loop, hence the polling here.
        QTRY_VERIFY(values.paints >= 1 && rebuilt.paints >= 1);

        // Cleared so that the paint awaited below must come from the change of count and not from
        // the sample typed before.
        rebuilt.paints = 0;
        QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        QCOMPARE(form.State.Model().CoefficientCount, 7);
        QCOMPARE(Line(PartOf<QLabel>(*window, "RebuiltErrors"), 0), QString("From N = 7 real numbers each:"));
        CompareWithTheArithmetic(*window, form.State.Model());
        QTRY_VERIFY(rebuilt.paints >= 1);

        TabInto(form, form.Edit1);
        // Four steps down from 7 lead to 3; the click on the up button afterwards makes it 4. Keys
        // and arrow buttons must act on the same count.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(form.Edit1, Qt::Key_Down);
        QCOMPARE(form.State.Model().CoefficientCount, 3);
        QCOMPARE(Line(PartOf<QLabel>(*window, "RebuiltErrors"), 0), QString("From N = 3 real numbers each:"));
        CompareWithTheArithmetic(*window, form.State.Model());
        QTest::mouseClick(form.UpDown1->UpButton(), Qt::LeftButton);
        QCOMPARE(Line(PartOf<QLabel>(*window, "RebuiltErrors"), 0), QString("From N = 4 real numbers each:"));
        CompareWithTheArithmetic(*window, form.State.Model());
    }

    void readsTheRampAndTheFlatRowAsTheWorksheetsDo()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        DctDftWindow* window = OpenWithF3(form);
        QVERIFY(window);
        form.TakeSamples({0, 36, 73, 109, 146, 182, 219, 255});
        const QStringList compaction = PartOf<QLabel>(*window, "CompactionNumbers")->text().split('\n');
        QCOMPARE(compaction.size(), 8);
        // The samples add up to 1020, so the first number is (1020 - 1024) / sqrt 8 = -1.4142. Its
        // square is 2, out of a total energy of 55884, which rounds to 0.00 %.
        QCOMPARE(compaction[0], QString("N = 1: DCT 0.00 %, DFT 0.00 %"));
        // The second DCT number already holds nearly all of the ramp's energy. The DFT gains
        // nothing until N = 3, because X_1 is complex and takes two real numbers.
        QCOMPARE(compaction[1], QString("N = 2: DCT 98.84 %, DFT 0.00 %"));
        QCOMPARE(compaction[2], QString("N = 3: DCT 98.84 %, DFT 65.12 %"));
        QCOMPARE(compaction[7], QString("N = 8: DCT 100.00 %, DFT 100.00 %"));
        // X_4 adds the shifted samples with alternating signs: -144 / sqrt 8 = -50.9117, with no
        // imaginary part. C_4 cancels to zero except for a tiny negative rounding error, whose
        // sign the text keeps.
        QCOMPARE(Line(PartOf<QLabel>(*window, "ValueNumbers"), 4), QString("k = 4: DCT -0.0000; DFT re -50.9117, im 0.0000"));
        QCOMPARE(Line(PartOf<QLabel>(*window, "ValueNumbers"), 7), QString("k = 7: DCT -1.2099; DFT re -51.6188, im -124.6188"));
        CompareWithTheArithmetic(*window, form.State.Model());

        form.TakeSamples({128, 128, 128, 128, 128, 128, 128, 128});
        // 128 is the level taken off each sample, so the total energy of this row is zero and no
        // share of it can be given. The text shows a dash in place of a division by zero.
        for (const QString& line : PartOf<QLabel>(*window, "CompactionNumbers")->text().split('\n'))
            QVERIFY2(line.endsWith(": DCT \u2014, DFT \u2014"), qPrintable(line));
        QCOMPARE(Line(PartOf<QLabel>(*window, "ValueNumbers"), 0), QString("k = 0: DCT 0.0000; DFT re 0.0000, im 0.0000"));
        CompareWithTheArithmetic(*window, form.State.Model());
    }

    void textsKeepTheirDecimalPointUnderACommaLocale()
    {
        const ScopedLocale comma(kCommaDecimalLocaleName);
        // A default-constructed QLocale takes the present default, which is kept here to be put
        // back below.
        const QLocale previous;
        // Qt's default locale is set as well as the scoped one, so a text formatted through either
        // would get a decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const dct::SampleBlock samples{52, 55, 61, 66, 70, 61, 64, 73};
        DctModel model;
        model.Samples = samples;
        // No window is opened: the model is filled by hand, so the coefficients must be computed
        // from the same samples for its figures to make sense.
        model.Coefficients = dct::ForwardDCT(samples);
        model.CoefficientCount = 2;
        const QString values = TransformValuesText(model.Coefficients, dct::ForwardDFT(samples));
        dct::ReconstructionFigures dft;
        // Made-up figures. Four digits before the point would also bring out a thousands
        // separator, which the comparison of the whole line below would catch.
        dft.rmsError = 1234.5;
        dft.largestError = 0.25;
        const QString errors = RebuiltErrorsText(2, dct::ReconstructionFiguresOf(model), dft);
        const QString compaction = CompactionText(dct::EnergyCompactionOf(samples));
        // Restored before the checks, because a failing QVERIFY2 or QCOMPARE returns at once and
        // would leave the German default to the tests that follow.
        QLocale::setDefault(previous);
        // Just a comma between two digits counts. The commas that separate parts of a line are
        // followed by a space and do not match.
        const QRegularExpression decimalComma("[0-9],[0-9]");
        QVERIFY2(!values.contains(decimalComma), qPrintable(values));
        // The samples add up to 502, and (502 - 1024) / sqrt 8 = -184.5549.
        QVERIFY2(values.startsWith("k = 0: DCT -184.5549; DFT re -184.5549, im 0.0000\n"), qPrintable(values));
        QCOMPARE(errors.split('\n').value(2), QString("DFT: RMS error 1234.5000, largest error 0.2500"));
        QVERIFY2(compaction.startsWith("N = 1: DCT "), qPrintable(compaction));
        QVERIFY2(!compaction.contains(decimalComma), qPrintable(compaction));
    }

    void labelsAndPicturesCarryNamesForAScreenReader()
    {
        FormFixture fixture;
        DctDftWindow* window = OpenWithF3(fixture.form());
        QVERIFY(window);
        // The list's type is spelled out because it mixes paint boxes and labels, which have just
        // QWidget in common. A failure prints the object name of the part that lacks a name.
        for (QWidget* part : std::initializer_list<QWidget*>{PartOf<platform::PaintBox>(*window, "Values"), PartOf<platform::PaintBox>(*window, "Periodic"), PartOf<platform::PaintBox>(*window, "Mirrored"),
                                                             PartOf<platform::PaintBox>(*window, "Rebuilt"), PartOf<platform::PaintBox>(*window, "Compaction"),
                                                             PartOf<QLabel>(*window, "ValueNumbers"), PartOf<QLabel>(*window, "RebuiltErrors"),
                                                             PartOf<QLabel>(*window, "CompactionNumbers")})
            QVERIFY2(!part->accessibleName().isEmpty(), qPrintable(part->objectName()));
    }

    void theHelpNamesF3AndExplainsTheChoiceOfTheCosine()
    {
        // The checks match the HTML source, tags included, so a change to the markup of the help
        // has to be repeated here.
        const QString html = HelpHtml("/tmp/text.txt");
        QVERIFY(html.contains("<h3>The DCT beside the DFT: why JPEG uses the cosine</h3>"));
        QVERIFY(html.contains("<tr><td><b>F3</b></td><td>The DCT and DFT window: "));
        QVERIFY(html.contains("DCT and DFT that of F3,"));
    }

    void escapeClosesItAndTheMainWindowGoesOn()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        DctDftWindow* window = OpenWithF3(form);
        QVERIFY(window);
        // The key goes to the native window's handle, so it takes the route of a real key press
        // and is not handed to one chosen widget.
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(form.isVisible());
        QVERIFY(BackToTheMainWindow(form));
        // Shows that the main window still takes input after the close. The fields count from 1
        // and the samples from 0, so Data2 is Samples[1].
        EnterSample(form.Data2, "40");
        QCOMPARE(form.State.Model().Samples[1], 40.0);
    }
};

QTEST_MAIN(DctDftWindowTest)
#include "dct_dft_window_test.moc"
