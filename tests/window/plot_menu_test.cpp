// The plot's menu on the real window: each example, Copy Plot and Save Plot
// As…, opened with the right button or from the keyboard.
#include "platform/edit.h"
#include "dct/example_signals.h"
#include "form_fixture.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/up_down.h"
#include "form/plot_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using platform::Edit;

namespace {

// Runs open and then keeps asking Qt for the active popup until it is a QMenu. If none comes up
// before the wait gives out, the result is null, so callers test the pointer before they use it.
QMenu* OpenMenu(const std::function<void()>& open)
{
    open();
    // The wait's own result is dropped because menu carries it: it stays null after a timeout.
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; });
    return menu;
}

// The point (200, 100) is in the paint box's own coordinates; mapTo turns it into the form's, so
// the click lands on the plot wherever the layout has put the box.
QMenu* RightClickPlot(TForm1& form)
{
    // Through the window, as the platform delivers it, so that Qt makes the
    // press into a menu request.
    const QPoint inWindow = form.PaintBox1->mapTo(&form, QPoint(200, 100));
    return OpenMenu([&] { QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, inWindow); });
}

// Searches depth first and returns the first match in menu order, or null. The ampersand that
// marks a shortcut letter is taken out before the comparison, but a tab and key name stay part of
// the text, which is why callers pass "Basis Functions\tF2".
QAction* FindAction(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (MenuText(*action).remove('&') == text)
            return action;
        // A submenu without a match does not end the search; the loop goes on with the next entry.
        if (action->menu())
            if (QAction* inner = FindAction(*action->menu(), text))
                return inner;
    }
    return nullptr;
}

// Chooses the entry named text from the plot's menu, opened by the right button.
void Choose(TForm1& form, const QString& text)
{
    QMenu* menu = RightClickPlot(form);
    // A failed check leaves only this helper: the failure is recorded, and the calling test goes
    // on to its own checks.
    QVERIFY(menu);
    QAction* action = FindAction(*menu, text);
    QVERIFY2(action, qPrintable(text));
    // The popup is closed before the action runs, so a dialog it opens does not compete with an
    // open menu. A modal dialog runs inside trigger, so Choose returns only once that dialog is
    // gone.
    menu->close();
    action->trigger();
}

// Answers Save Plot As… with path for as long as it lives, and keeps the
// folder it was asked in.
class SaveAnswer {
public:
    // Puts a callback in the plot menu's AskFileName that hands back path instead of asking. The
    // callback holds this object's address, so the object has to live until the save it answers is
    // done.
    SaveAnswer(TForm1& form, QString path) : form_(form)
    {
        // The path is moved into the callback, which then owns it; only folderShown is written
        // through this.
        form.PlotMenu->AskFileName = [this, path = std::move(path)](QWidget*, const QString& folder) {
            folderShown = folder;
            return path;
        };
    }
    // Taking the callback out again keeps a later save from writing into a dead folderShown. The
    // form must still be alive here, so the answer is declared after the fixture.
    ~SaveAnswer() { form_.PlotMenu->AskFileName = nullptr; }
    // A copy would clear the callback at its own end, while the first object still meant to
    // answer.
    SaveAnswer(const SaveAnswer&) = delete;
    SaveAnswer& operator=(const SaveAnswer&) = delete;

    // Empty until a save asks for a name, so comparing it also shows that the question was asked.
    QString folderShown;

private:
    TForm1& form_;
};

// Reads the numbers from the fields' text, not from the model, so that a test can hold what is
// shown against what is stored. Text that is no number reads as 0.
std::array<double, dct::kBlockLength> FieldNumbers(const TForm1& form)
{
    std::array<double, dct::kBlockLength> numbers{};
    for (std::size_t j = 0; j < numbers.size(); ++j)
        numbers[j] = form.SampleFields()[j]->text().toDouble();
    return numbers;
}

// Both sides of a picture comparison are brought to RGB32, because QImage's == is false for images
// of different formats.
QImage OnScreen(const TForm1& form)
{
    return form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PlotMenuTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the setting is in place before a file
    // dialog exists.
    void initTestCase()
    {
        // The file dialog keeps its history in the user's settings; the
        // tests' temporary folders belong in a test area of their own.
        QStandardPaths::setTestModeEnabled(true);
    }

    void eachExampleSetsAllSamplesAsTyping_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<double>>("samples");
        // The samples go in as QList<double> because QFETCH must name the very type the column was
        // added with.
        const auto row = [](const char* entry, const dct::SampleBlock& samples) {
            QTest::newRow(entry) << QString(entry) << QList<double>(samples.begin(), samples.end());
        };
        row("Flat (all 128)", dct::ExampleSamples(dct::ExampleShape::Flat));
        // Written out in numbers instead of taken from ExampleSamples, so this row checks the
        // shape itself: 255 · j ÷ 7, rounded. For j = 2 that is 72.86, hence 73.
        row("Ramp", {0, 36, 73, 109, 146, 182, 219, 255});
        row("Step", dct::ExampleSamples(dct::ExampleShape::Step));
        row("Single spike", dct::ExampleSamples(dct::ExampleShape::Spike));
        row("Alternating", dct::ExampleSamples(dct::ExampleShape::Alternating));
        for (int k = dct::kLowestCosineFrequency; k <= dct::kHighestCosineFrequency; ++k) {
            // Kept in a variable because constData points into it and row reads it twice.
            const QByteArray name = QString("Cosine k = %1").arg(k).toUtf8();
            row(name.constData(), dct::CosineSamples(k));
        }
    }

    void eachExampleSetsAllSamplesAsTyping()
    {
        QFETCH(QString, entry);
        QFETCH(QList<double>, samples);
        FormFixture fixture;
        TForm1& form = fixture.form();
        // The check box and the count are set beforehand so that the checks after the choice can
        // tell that an example replaces the samples and nothing else.
        form.CheckBox1->setChecked(true);
        form.UpDown1->SetPosition(3);
        // Typing left unfinished in one field is replaced like the others.
        form.Data6->setFocus();
        form.Data6->selectAll();
        QTest::keyClicks(form.Data6, "77");
        fixture.PaintsAfterPendingEvents();

        Choose(form, entry);
        const dct::SampleBlock expected{samples[0], samples[1], samples[2], samples[3],
                                   samples[4], samples[5], samples[6], samples[7]};
        QCOMPARE(form.State.Model().Samples, expected);
        // The comparison is exact: what the fields show must parse back to the same doubles the
        // model holds.
        QCOMPARE(FieldNumbers(form), expected);
        for (Edit* field : form.SampleFields())
            QVERIFY(!field->Modified());
        QVERIFY(fixture.Painted(1));
        QVERIFY(form.CheckBox1->isChecked());
        QCOMPARE(form.State.Model().CoefficientCount, 3);
        QVERIFY(form.Data6->hasFocus());

        // The same as typing them: a second window fed the numbers by hand
        // shows the same coefficients.
        std::array<std::string, dct::kBlockLength> captions;
        for (std::size_t k = 0; k < captions.size(); ++k)
            captions[k] = form.CoefficientLabels()[k]->Caption();
        TForm1 typed;
        for (Edit* field : typed.SampleFields()) {
            // Tag is the field's place in the block, so it picks the sample that belongs there.
            field->setText(QString::number(expected[static_cast<std::size_t>(field->Tag)]));
            // Text set by a program does not count as typing, so the mark is set by hand before
            // Data1Exit plays the part of leaving the field.
            field->setModified(true);
            typed.Data1Exit(field);
        }
        for (std::size_t k = 0; k < captions.size(); ++k)
            QCOMPARE(typed.CoefficientLabels()[k]->Caption(), captions[k]);
    }

    void randomExampleGivesWholeGreyLevels()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        Choose(form, "Random (0 to 255)");
        // A copy, so the second choice below cannot change it.
        const auto first = form.State.Model().Samples;
        QCOMPARE(FieldNumbers(form), first);
        for (const double sample : first)
            QVERIFY(sample >= 0 && sample <= 255 && sample == std::round(sample));
        Choose(form, "Random (0 to 255)");
        // If the 256 levels are equally likely, two draws agree in all eight samples once in 256^8
        // = 2^64 tries, so equal blocks mean that no new draw was made.
        QVERIFY(form.State.Model().Samples != first);
    }

    // Each example is reached by a key of its own: the cosines by their k.
    void everyExampleHasAShortcutKeyOfItsOwn()
    {
        FormFixture fixture;
        auto* examples = fixture.form().PlotMenu->findChild<QMenu*>("ExamplesMenu");
        QVERIFY(examples);
        QSet<QChar> keys;
        for (const QAction* action : examples->actions()) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf('&');
            // An ampersand at the very end would mark no letter, so one more character must follow
            // it.
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            // Menu letters work in either case, so R and r would be the same key.
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(text));
            keys.insert(key);
            // For k = 3 the entry must read "Cosine k = &3". Taking the last character as the key
            // holds for one digit only.
            if (text.startsWith("Cosine k = "))
                QCOMPARE(text, QString("Cosine k = &") + text.back());
        }
        // A repeated key has already failed above, so this is also the number of entries; it has
        // to change when an example is added.
        QCOMPARE(keys.size(), 13);
    }

    void menuKeysOpenTheMenuAndLeaveTheTyping()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.Data2->setFocus();
        form.Data2->selectAll();
        QTest::keyClicks(form.Data2, "55");
        for (const auto& press : std::initializer_list<std::function<void()>>{
                 [&] { QTest::keyClick(form.Data2, Qt::Key_Menu); },
                 [&] { QTest::keyClick(form.Data2, Qt::Key_F10, Qt::ShiftModifier); }}) {
            QMenu* menu = OpenMenu(press);
            QVERIFY(menu);
            // A text field has a context menu of its own in Qt, so the name tells that the plot's
            // menu came up and not the field's.
            QCOMPARE(menu->objectName(), QString("PlotMenu"));
            menu->close();
            // Focus comes back through the event loop and is awaited, since the next key press
            // goes to this field.
            QTRY_VERIFY(form.Data2->hasFocus());
        }
        // The 55 typed before both menus must still be unfinished here: opening a menu may neither
        // take it over nor drop it.
        TabTakesOverUnfinishedTyping(form, form.Data2, 0.0, 55.0);
    }

    void copyPutsTheOnScreenPlotOnTheClipboard()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        Choose(form, "Single spike");
        form.CheckBox1->setChecked(true);
        fixture.PaintsAfterPendingEvents();
        Choose(form, "Copy Plot");
        const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        // Compared before the pixels because a wrong size is reported with its numbers, while ==
        // only tells that something differs.
        QCOMPARE(copied.size(), form.PaintBox1->size());
        QVERIFY(copied == OnScreen(form));
    }

    void saveWritesPngAndSvgAndRemembersTheFolder()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        Choose(form, "Ramp");
        fixture.PaintsAfterPendingEvents();
        QDir(fixture.WorkFile("")).mkdir("pictures");
        const QString png = fixture.WorkFile("pictures/plot.png");
        {
            SaveAnswer answer(form, png);
            Choose(form, "Save Plot As…");
            // No picture has been saved yet, so the question starts in the current folder.
            QCOMPARE(answer.folderShown, QDir::currentPath());
        }
        QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32) == OnScreen(form));

        const QString svg = fixture.WorkFile("pictures/plot.svg");
        {
            SaveAnswer answer(form, svg);
            Choose(form, "Save Plot As…");
            // Now the folder of the first picture is offered, although the current folder has not
            // changed.
            QCOMPARE(answer.folderShown, QFileInfo(png).absolutePath());
        }
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("<circle"), 8);
    }

    void menuOpensTheBasisWindow()
    {
        FormFixture fixture;
        Choose(fixture.form(), "Basis Functions\tF2");
        // Looks among the application's top-level windows by title and asks for visibility, so a
        // window that was made but not shown does not count. The list is fetched anew at each try
        // of QTRY_VERIFY.
        const auto basisShown = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
                return window->isVisible() && window->windowTitle() == "Basis Functions";
            });
        };
        QTRY_VERIFY(basisShown());
    }

    void menuOpensTheDctAndDftWindow()
    {
        FormFixture fixture;
        Choose(fixture.form(), "DCT and DFT\tF3");
        const auto shown = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
                return window->isVisible() && window->windowTitle() == "DCT and DFT";
            });
        };
        QTRY_VERIFY(shown());
    }

    void saveAsOpensTheFileDialogAndCancelSavesNothing()
    {
        // No SaveAnswer here: with AskFileName left unset, the real dialog opens.
        FormFixture fixture;
        TForm1& form = fixture.form();
        QString folderShown;
        QString nameSuggested;
        // The dialog holds up Choose until it is dismissed, so the timer that answers it must be
        // running before the choice is made.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // Stopped before reject, so that no later tick handles the dialog a second time.
                poll.stop();
                folderShown = dialog->directory().absolutePath();
                // value(0) gives an empty name for an empty selection, where indexing would be out
                // of range.
                nameSuggested = dialog->selectedFiles().value(0);
                dialog->reject();
            }
        });
        poll.start();
        Choose(form, "Save Plot As…");
        QCOMPARE(folderShown, QDir::currentPath());
        QCOMPARE(QFileInfo(nameSuggested).fileName(), QString("plot.png"));
        // Tells something only because the current folder holds no files when the test starts.
        QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
    }

    void failedSaveShowsTheFileAndTheReason()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // A name longer than any file system takes, in a folder that is
        // there, fails the same for root.
        const QString refused = fixture.WorkFile(QString(300, 'p') + ".png");
        SaveAnswer answer(form, refused);
        // The choice is handed over as a function because the message box is modal: it has to be
        // read and closed while Choose is still running.
        const QString message = NextModalBoxText([&] { Choose(form, "Save Plot As…"); });
        // Only the text up to the colon is fixed; the reason after it is left open.
        QVERIFY2(message.startsWith("Could not write " + refused + ": "), qPrintable(message));
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PlotMenuTest)
#include "plot_menu_test.moc"
