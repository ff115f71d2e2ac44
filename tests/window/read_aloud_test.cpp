// What a screen reader is told of every lesson window: the window is a
// window, and each result label, after any change of its figures, verdict
// or chosen block, speaks its own text under its heading. That the rename is
// heard on the accessibility bus is the program's AT-SPI walk's to show:
// here, without a bridge, Qt sends no accessibility events at all.
#include "form_fixture.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/quantise/quantise_window.h"
#include "platform/up_down.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

#include <functional>
#include <vector>

using lessons::image_block::ImageBlockWindow;
using lessons::quantise::QuantiseWindow;

namespace {

// Presses the key on the main form, then looks for the window by its object name among the
// application's top-level widgets. Gives null when no window of that name becomes active, so
// callers check the result before using it.
QWidget* OpenWindow(TForm1& form, Qt::Key key, const QString& objectName)
{
    QTest::keyClick(&form, key);
    // The name is compared first, so the wait for activation is spent only on a window that
    // matches.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == objectName && QTest::qWaitForWindowActive(window))
            return window;
    return nullptr;
}

// An object without an accessible interface gives an empty string, so the caller's comparison
// fails instead of following a null pointer.
QString SpokenName(QObject* object)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    return node ? node->text(QAccessible::Name) : QString();
}

// The part is the object name by which the label is found; the heading is what must be spoken
// before its text.
struct Result {
    const char* part;
    const char* heading;
};

struct Case {
    const char* window;
    Qt::Key key;
    std::vector<Result> results;
    // What a student does that changes every result above.
    std::function<void(TForm1&, QWidget&)> change;
};

} // namespace

class ReadAloudTest : public QObject {
    Q_OBJECT

private slots:
    // Each label's text is kept, the case's change is made, and the text must then differ before
    // the spoken name is compared. Without that difference, a name set once and never renewed
    // would pass.
    void everyResultIsSpokenUnderItsHeading()
    {
        const std::vector<Case> cases = {
            {"BasisWindow", Qt::Key_F2, {{"Figures", "Figures"}},
             [](TForm1& form, QWidget&) { QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton); }},
            {"DctDftWindow", Qt::Key_F3,
             {{"ValueNumbers", "DCT and DFT values"},
              {"RebuiltErrors", "Errors of both rebuilt signals"},
              {"CompactionNumbers", "Energy kept by N real numbers"}},
             [](TForm1& form, QWidget&) {
                 // A rising ramp in steps of 36 or 37, in place of the uneven samples the form
                 // held when the window was opened.
                 form.TakeSamples({0, 36, 73, 109, 146, 182, 219, 255});
                 QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
             }},
            {"BuildSignalWindow", Qt::Key_F5, {{"Figures", "Errors"}, {"Verdict", "Verdict"}},
             [](TForm1&, QWidget& window) { PartOf<QPushButton>(window, "ShowAnswer")->click(); }},
            {"QuantiseWindow", Qt::Key_F6, {{"Figures", "Figures"}, {"StepLegend", "Steps"}},
             [](TForm1&, QWidget& window) {
                 // The cast is unchecked: it relies on this case's object name having found a
                 // window of this class.
                 static_cast<QuantiseWindow&>(window).SetQuantisation(dct::QualityQuantisation{15});
             }},
            {"ImageBlockWindow", Qt::Key_F4, {{"ZigZag", "Zig-zag order"}, {"BlockBits", "Block bits"}, {"BlockFigures", "Block figures"}},
             [](TForm1&, QWidget& window) { static_cast<ImageBlockWindow&>(window).ChooseBlock(20, 15); }},
        };
        for (const Case& lesson : cases) {
            // Made anew for each case, so samples and counts changed by one lesson do not reach
            // the next.
            FormFixture fixture;
            TForm1& form = fixture.form();
            form.TakeSamples({20, 30, 40, 200, 210, 220, 60, 50});
            QWidget* window = OpenWindow(form, lesson.key, lesson.window);
            QVERIFY2(window, lesson.window);
            QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);

            // Filled in the order of the results, so the same index pairs old and new text below.
            std::vector<QString> before;
            for (const Result& result : lesson.results)
                before.push_back(PartOf<QLabel>(*window, result.part)->text());
            lesson.change(form, *window);
            for (std::size_t i = 0; i < lesson.results.size(); ++i) {
                const Result& result = lesson.results[i];
                auto* label = PartOf<QLabel>(*window, result.part);
                const QString what = QString("%1 %2").arg(lesson.window, result.part);
                QVERIFY2(label->text() != before[i], qPrintable(what));
                // Text T in BlockBits must be spoken as "Block bits: T". One call fills both
                // places, so a percent sign and digit in the label's text is not taken for a place
                // marker.
                QCOMPARE(SpokenName(label), QString("%1: %2").arg(result.heading, label->text()));
            }
        }
    }

    void theChosenBlockIsSpokenWithThePicture()
    {
        FormFixture fixture;
        // Casting null gives null, so the check below still catches a window that did not open.
        auto* window = static_cast<ImageBlockWindow*>(OpenWindow(fixture.form(), Qt::Key_F4, "ImageBlockWindow"));
        QVERIFY(window);
        QWidget* picture = PartOf<QWidget>(*window, "Original");
        QTest::keyClick(picture, Qt::Key_Right);
        // Column comes before row. Both are read from the window after the key press, so this
        // compares speech with the window's own choice, not with a fixed block.
        QCOMPARE(SpokenName(picture), QString("Picture in grey, block %1, %2 chosen").arg(window->ChosenCol()).arg(window->ChosenRow()));

        // The whole picture's figures come from a worker, and are spoken once there.
        QSignalSpy finished(window, &ImageBlockWindow::PassFinished);
        // The spy is already listening here, so the signal cannot be missed however soon the pass
        // ends.
        window->SetQuality(20);
        // Waiting runs the event loop, and gives false if no signal comes within 20 seconds.
        QVERIFY(finished.wait(20000));
        auto* figures = PartOf<QLabel>(*window, "PictureFigures");
        QVERIFY(figures->text().contains("JPEG file: "));
        QCOMPARE(SpokenName(figures), "Picture figures: " + figures->text());
    }
};

QTEST_MAIN(ReadAloudTest)
#include "read_aloud_test.moc"
