// The window opened in a start state from the command line shows it as if
// the user had typed the samples, stepped the count and ticked "Show All".
#include "platform/edit.h"
#include "form/form1.h"
#include "form/form_start_state.h"
#include "platform/label.h"
#include "model_state.h"
#include "dct/number_text.h"
#include "platform/up_down.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(options::StartState)

namespace {

// A window brought into the start state before it is first shown, as the
// program does it, then shown.
std::unique_ptr<TForm1> OpenedIn(const options::StartState& start)
{
    auto form = std::make_unique<TForm1>();
    ApplyStartState(start, *form);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the window was not exposed");
    QApplication::processEvents();
    return form;
}

options::StartState State(std::array<std::int32_t, dct::kBlockLength> samples, int count, bool showAll)
{
    options::StartState start;
    start.samples = samples;
    start.count = count;
    start.showAll = showAll;
    return start;
}

} // namespace

class StartStateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheStartState_data()
    {
        QTest::addColumn<options::StartState>("start");
        QTest::newRow("nothing given") << options::StartState{};
        // Count 1 is the text the count field was designed with, so no change
        // of its text would bring the count over.
        QTest::newRow("count 1") << State({100, 120, 140, 160, 180, 200, 220, 240}, 1, false);
        QTest::newRow("extremes, count 5") << State({-2147483647 - 1, 2147483647, -1, 16, 0, 0, 0, 0}, 5, true);
        QTest::newRow("count 8, show all") << State({255, 0, 0, 0, 0, 0, 0, 0}, 8, true);
    }

    void windowShowsTheStartState()
    {
        QFETCH(options::StartState, start);
        DctModel model;
        CaptionsRecorder expected;
        options::ApplyToModel(start, model, expected);
        const auto expectedSamples = model.Samples;
        const int expectedCount = model.CoefficientCount;

        const auto form = OpenedIn(start);
        QCOMPARE(form->State.Model().Samples, expectedSamples);
        QCOMPARE(form->State.Model().CoefficientCount, expectedCount);
        QCOMPARE(form->Edit1->text(), QString::number(expectedCount));
        QCOMPARE(form->UpDown1->Position(), expectedCount);
        QCOMPARE(form->CheckBox1->isChecked(), start.showAll);
        for (std::size_t k = 0; k < dct::kBlockLength; ++k) {
            QCOMPARE(form->CoefficientLabels()[k]->Caption(), expected.captions[k]);
            // The plain decimal text the window writes back, with nothing
            // left to take over when the field is left.
            QCOMPARE(form->SampleFields()[k]->Text(), dct::SampleToText(expectedSamples[k]));
            QVERIFY(!form->SampleFields()[k]->Modified());
        }
    }
};

QTEST_MAIN(StartStateWindowTest)
#include "start_state_window_test.moc"
