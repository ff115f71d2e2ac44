// The coefficient labels on a machine without the window's preferred face;
// run under a font set-up that offers DejaVu alone.
#include "platform/edit.h"
#include "form_fixture.h"
#include "platform/label.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

namespace {

// Types one sample into each field in order. Selecting first makes the keystrokes replace the old
// text, and the closing Tab takes focus off the last field, as setFocus does for the earlier ones.
// The list must hold at least as many samples as there are fields.
void Enter(TForm1& form, const QList<int>& samples)
{
    const auto fields = form.SampleFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setFocus();
        fields[i]->selectAll();
        QTest::keyClicks(fields[i], QString::number(samples[static_cast<int>(i)]));
    }
    QTest::keyClick(fields.back(), Qt::Key_Tab);
}

} // namespace

class LabelFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList families = QFontDatabase::families();
        // A failure here makes Qt Test skip the test functions, so no result comes from a machine
        // with the wider choice of fonts.
        QVERIFY2(!families.contains("Liberation Sans") && !families.contains("Arial"),
                 "the preferred faces are installed; run under the DejaVu-only font set-up");
        QVERIFY(families.contains("DejaVu Sans"));
    }

    void ordinaryCoefficientsShowWhole_data()
    {
        QTest::addColumn<QList<int>>("samples");
        QTest::newRow("start-up zeros") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("one bright sample") << QList<int>{255, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("alternating") << QList<int>{255, 0, 255, 0, 255, 0, 255, 0};
        QTest::newRow("ramp") << QList<int>{0, 32, 64, 96, 128, 160, 192, 224};
        QTest::newRow("all bright") << QList<int>{255, 255, 255, 255, 255, 255, 255, 255};
    }

    void ordinaryCoefficientsShowWhole()
    {
        QFETCH(QList<int>, samples);
        FormFixture fixture;
        TForm1& form = fixture.form();
        Enter(form, samples);
        for (const platform::Label* label : form.CoefficientLabels()) {
            // The displayed text must equal the full caption; a shortened label would differ and
            // carry a tooltip.
            QCOMPARE(label->text(), QString::fromStdString(label->Caption()));
            QVERIFY(label->toolTip().isEmpty());
        }
        // Every nine-character coefficient fits, not only these.
        const QFontMetrics metrics(form.DCT0->font());
        QVERIFY(metrics.horizontalAdvance("-362.0387") <= form.DCT0->contentsRect().width());
        // Fitting by shrinking the font has a floor of 8 pixels. QFontInfo reports the font
        // actually matched, not the one requested.
        QVERIFY(QFontInfo(form.DCT0->font()).pixelSize() >= 8);
    }

    void longerTextsAreStillShortened()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // 2147483648 does not fit a 32-bit int, so the minimum is written as a subtraction.
        Enter(form, {-2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1,
                     -2147483647 - 1, -2147483647 - 1, -2147483647 - 1});
        // The tooltip keeps the full value: 8 * (-2147483648 - 128) / sqrt(8) = -6074001361.9908.
        QCOMPARE(form.DCT0->toolTip(), QString("-6074001361.9908"));
        // U+2026 is the single-character ellipsis, not three dots.
        QVERIFY(form.DCT0->text().endsWith(QChar(0x2026)));
    }
};

QTEST_MAIN(LabelFontsTest)
#include "label_fonts_test.moc"
