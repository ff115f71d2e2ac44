// "Build the Signal" on the real widgets: F5 opens it, each coefficient has a
// box and a slider the keyboard reaches, the score follows them, "Show the
// answer" puts the true coefficients in and "Use as samples" hands the built
// row to the main window.
#include "dct/example_signals.h"
#include "dct/signal_exercise.h"
#include "form_fixture.h"
#include "platform/edit.h"
#include "lessons/build_signal/build_signal_window.h"
#include "form/plot_menu.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cstddef>

using lessons::build_signal::BuildSignalWindow;

namespace {

// Every caller checks the returned pointer with QVERIFY before using it, so an opening that fails
// ends the test there and not in a null dereference.
BuildSignalWindow* OpenWithF5(TForm1& form)
{
    return OpenWithKey<BuildSignalWindow>(form, Qt::Key_F5);
}

// Steps one row per key press until the current index meets the one wanted, so the targets in
// between are chosen on the way. The index must be a row of the box: past the last row Down no
// longer moves the index, and the loop would not end.
void ChooseTarget(BuildSignalWindow& window, int index)
{
    // As the keyboard chooses it: activated, not only the current index.
    PartOf<QComboBox>(window, "Target")->setFocus();
    while (PartOf<QComboBox>(window, "Target")->currentIndex() < index)
        QTest::keyClick(PartOf<QComboBox>(window, "Target"), Qt::Key_Down);
    while (PartOf<QComboBox>(window, "Target")->currentIndex() > index)
        QTest::keyClick(PartOf<QComboBox>(window, "Target"), Qt::Key_Up);
}

// Selecting everything first makes the typed text replace the old value instead of joining it. No
// Enter follows, and callers check the result at once, so they rely on the box passing its value
// on as it is typed: "-150" goes through -1 and -15.
void TypeInto(QDoubleSpinBox* box, const char* text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Rows count from zero: the shapes take 0 to 4, k = 1 is row 5 and k = 2 is row 6, which puts k =
// 3 at row 7.
constexpr int kCosineThree = 5 + 2; // after the five shapes, k = 1 and 2

} // namespace

// Each test builds its own FormFixture, so no samples or coefficients pass from one to the next.
// Widgets are found by object name and the state behind them is read through Exercise(), so
// renaming a widget breaks these tests.
class BuildSignalWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f5OpensOneWindowWithEightNamedControls()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        BuildSignalWindow* window = OpenWithF5(form);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Build the Signal"));
        // The main window has to stay usable beside this one: another test changes its samples
        // while the exercise is open.
        QCOMPARE(window->windowModality(), Qt::NonModal);
        for (int k = 0; k < dct::kBlockLength; ++k) {
            const auto index = static_cast<std::size_t>(k);
            QCOMPARE(PartOf<QDoubleSpinBox>(*window, "Coefficient" + QString::number(index))->accessibleName(), QString("Coefficient %1").arg(k));
            // The policy is a set of bits, so the mask accepts any policy that includes Tab, such
            // as StrongFocus, and rejects one that takes clicks alone.
            QVERIFY(PartOf<QDoubleSpinBox>(*window, "Coefficient" + QString::number(index))->focusPolicy() & Qt::TabFocus);
            QVERIFY(PartOf<QSlider>(*window, "Slider" + QString::number(index))->focusPolicy() & Qt::TabFocus);
        }
        // The target starts as the ramp, with nothing built yet.
        QCOMPARE(window->Exercise().Samples, dct::ExampleSamples(dct::ExampleShape::Ramp));
        QCOMPARE(window->Exercise().Coefficients, dct::CoefficientBlock{});
        QVERIFY(PartOf<QLabel>(*window, "Verdict")->text().startsWith("Not yet"));

        // Tab walks from each box to its slider and on to the next box.
        PartOf<QDoubleSpinBox>(*window, "Coefficient0")->setFocus();
        // Focus arrives only once the window is active, which may take some turns of the event
        // loop. The key presses below go to the application's focus widget, which must be this box
        // by then.
        QTRY_VERIFY(PartOf<QDoubleSpinBox>(*window, "Coefficient0")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(PartOf<QSlider>(*window, "Slider0")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(PartOf<QDoubleSpinBox>(*window, "Coefficient1")->hasFocus());

        // The exercise window has the focus after the Tab walk, so the main window is made active
        // again before it gets the second F5. A single child afterwards shows that the key did not
        // make another window.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F5);
        QCOMPARE(form.findChildren<BuildSignalWindow*>().size(), 1);
    }

    void boxesAndSlidersSetTheCoefficientsAndTheScoreFollows()
    {
        FormFixture fixture;
        BuildSignalWindow* window = OpenWithF5(fixture.form());
        QVERIFY(window);
        const QString before = PartOf<QLabel>(*window, "Figures")->text();
        TypeInto(PartOf<QDoubleSpinBox>(*window, "Coefficient1"), "-150");
        QCOMPARE(window->Exercise().Coefficients[1], -150.0);
        // One slider step is one unit of the coefficient, so the same number appears in the box,
        // the slider and the exercise.
        QCOMPARE(PartOf<QSlider>(*window, "Slider1")->value(), -150);
        QVERIFY(PartOf<QLabel>(*window, "Figures")->text() != before);

        PartOf<QSlider>(*window, "Slider2")->setFocus();
        // The coefficient starts at 0, so one press of the right arrow makes it 1, and the box
        // must follow the slider as the slider follows the box.
        QTest::keyClick(PartOf<QSlider>(*window, "Slider2"), Qt::Key_Right);
        QCOMPARE(window->Exercise().Coefficients[2], 1.0);
        QCOMPARE(PartOf<QDoubleSpinBox>(*window, "Coefficient2")->value(), 1.0);

        const dct::ExerciseScore score = dct::ScoreOf(window->Exercise(), dct::kDefaultMatchThreshold);
        QVERIFY(PartOf<QLabel>(*window, "Figures")->text().contains(QString::number(score.rmsError, 'f', 4)));
    }

    void theAnswerMatchesAndTheThresholdDecides()
    {
        FormFixture fixture;
        BuildSignalWindow* window = OpenWithF5(fixture.form());
        QVERIFY(window);
        QTest::mouseClick(PartOf<QPushButton>(*window, "ShowAnswer"), Qt::LeftButton);
        const dct::CoefficientBlock answer = dct::ForwardDCT(window->Exercise().Samples);
        // The exercise holds the answer at full precision, while the box shows it to two decimals.
        // Were the box's rounded value written back, this exact comparison could fail.
        QCOMPARE(window->Exercise().Coefficients, answer);
        QCOMPARE(PartOf<QDoubleSpinBox>(*window, "Coefficient0")->value(), std::round(answer[0] * 100.0) / 100.0);
        QVERIFY(PartOf<QLabel>(*window, "Figures")->text().startsWith("RMS error: 0.0000"));
        QVERIFY(PartOf<QLabel>(*window, "Verdict")->text().startsWith("Matched"));

        // Off by 4 in coefficient 0 is an RMS error of sqrt(2): under 2, not under 1.
        TypeInto(PartOf<QDoubleSpinBox>(*window, "Coefficient0"), QString::number(answer[0] + 4.0, 'f', 2).toLatin1().constData());
        // The transform keeps the sum of squares: 4 squared is 16, over eight samples a mean of 2,
        // whose root is about 1.4142. The text typed has two decimals, so the error is checked
        // against a range.
        const double rms = dct::ScoreOf(window->Exercise()).rmsError;
        QVERIFY(rms > 1.0 && rms < 2.0);
        // The verdict says how close, with the error as the figures show it.
        const QString shown = QString::number(rms, 'f', 4);
        QCOMPARE(PartOf<QLabel>(*window, "Verdict")->text(), "Matched: the RMS error " + shown + " is under 2.0.");
        // Setting the index from code does not emit activated, so the threshold has to react to
        // the index changing. The coefficients stay as they are, and the same error now gives the
        // other verdict.
        PartOf<QComboBox>(*window, "Threshold")->setCurrentIndex(1); // 1.0
        QCOMPARE(PartOf<QLabel>(*window, "Verdict")->text(), "Not yet: the RMS error is " + shown + "; bring it under 1.0.");
    }

    void useAsSamplesSendsTheBuiltRowRounded()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        BuildSignalWindow* window = OpenWithF5(form);
        QVERIFY(window);
        ChooseTarget(*window, kCosineThree);
        QCOMPARE(window->Exercise().Samples, dct::CosineSamples(3));
        QTest::mouseClick(PartOf<QPushButton>(*window, "ShowAnswer"), Qt::LeftButton);
        // With the answer alone, the built row would be the target again and the test could not
        // tell which of the two was sent.
        TypeInto(PartOf<QDoubleSpinBox>(*window, "Coefficient0"), "10.3");
        // Worked out before the click, so that the expected row cannot depend on what the click
        // changes.
        const dct::SampleBlock sent = dct::BuiltRowAsSamples(window->Exercise());
        QTest::mouseClick(PartOf<QPushButton>(*window, "UseAsSamples"), Qt::LeftButton);
        QCOMPARE(form.State.Model().Samples, sent);
        // The main window's coefficients come from the rounded row it received, not from those set
        // in the exercise.
        QCOMPARE(form.State.Model().Coefficients, dct::ForwardDCT(sent));
        QCOMPARE(form.Data1->text(), QString::number(sent[0], 'f', 0));
    }

    void aTargetOfTheMainWindowsSamplesFollowsThem()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        BuildSignalWindow* window = OpenWithF5(form);
        QVERIFY(window);
        ChooseTarget(*window, window->MainSamplesTargetIndex());
        QCOMPARE(window->Exercise().Samples, form.State.Model().Samples);
        const dct::SampleBlock row{9, 8, 7, 6, 5, 4, 3, 200};
        form.TakeSamples(row);
        QCOMPARE(window->Exercise().Samples, row);

        // Any other target stays as chosen.
        ChooseTarget(*window, 0);
        // Sends a row of eight zeros, which would show up in the target if it still followed the
        // main window.
        form.TakeSamples({});
        QCOMPARE(window->Exercise().Samples, dct::ExampleSamples(dct::ExampleShape::Flat));
    }

    void aRandomTargetIsEightLevels()
    {
        FormFixture fixture;
        BuildSignalWindow* window = OpenWithF5(fixture.form());
        QVERIFY(window);
        ChooseTarget(*window, window->RandomTargetIndex());
        // The values differ from run to run, so only their range and their being whole numbers can
        // be checked.
        for (const double sample : window->Exercise().Samples)
            QVERIFY(sample >= 0 && sample <= 255 && sample == std::round(sample));
    }

    void theMenuOpensIt()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // The text is compared whole, with its mnemonic and shortcut. If no entry matches, nothing
        // is triggered and the wait below fails.
        for (QAction* action : form.PlotMenu->actions())
            if (MenuText(*action) == QString("B&uild the Signal…\tF5"))
                action->trigger();
        QTRY_VERIFY(form.findChild<BuildSignalWindow*>() && form.findChild<BuildSignalWindow*>()->isVisible());
    }
};

QTEST_MAIN(BuildSignalWindowTest)
#include "build_signal_window_test.moc"
