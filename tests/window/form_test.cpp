/*
 * Drives a real TForm1 window with synthetic keys, clicks and resizes, then checks what the user
 * would see against what the model holds. Typed text stays pending in its field until the focus
 * leaves it for another control or a shortcut prints; only then do the sample, the coefficient
 * captions and the plot change. The fixture counts plot paints, so a case can also prove that
 * nothing was redrawn. Cases that open a second window or a message box must win the keyboard back
 * before they type again.
 */
#include "platform/edit.h"
#include "form_fixture.h"
#include "platform/label.h"
#include "model_state.h"
#include "platform/paint_box.h"
#include "platform/up_down.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QContextMenuEvent>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

using platform::Edit;
using platform::Label;

namespace {

// Reads Caption() and not text(), because a label may show a shortened text while its caption
// keeps the whole number.
std::array<std::string, dct::kBlockLength> Captions(const TForm1& form)
{
    std::array<std::string, dct::kBlockLength> captions;
    for (std::size_t k = 0; k < captions.size(); ++k)
        captions[k] = form.CoefficientLabels()[k]->Caption();
    return captions;
}

// Leaves the text pending: the model still holds the old sample when this returns, and the caller
// decides what ends the typing. Entering by Tab selects the old text, so the keys replace it and a
// field showing 0 ends up with 200, not 0200.
void TypeInto(TForm1& form, Edit* field, const QString& text)
{
    TabInto(form, field);
    QTest::keyClicks(field, text);
}

// Every named element a screen reader finds below the window, by name.
void CollectAccessible(QAccessibleInterface* node, QMap<QString, QAccessibleInterface*>& found)
{
    // Qt may hand back a null interface for a child, or for the window itself, so the check stands
    // here once for the first call and the recursion.
    if (!node)
        return;
    const QString name = node->text(QAccessible::Name);
    // A later node with the same name replaces the earlier one. As a parent is entered before its
    // children, a child that shares its parent's name is the one kept.
    if (!name.isEmpty())
        found.insert(name, node);
    for (int i = 0; i < node->childCount(); ++i)
        CollectAccessible(node->child(i), found);
}

// Makes the bound handler of the first chosen sender throw, once.
HandlerProbe ThrowOnceFor(std::function<bool(QObject*)> chosen)
{
    // The flag lives inside the closure, which is why the lambda is mutable. A copy made before
    // the first throw carries its own flag and would throw once more.
    return [chosen = std::move(chosen), thrown = false](QObject* sender) mutable {
        if (!thrown && chosen(sender)) {
            // Set before the throw, since nothing after it runs. Otherwise each later call for the
            // chosen sender would throw again, and the window could not be shown to go on working.
            thrown = true;
            throw std::runtime_error("thrown by the test");
        }
    };
}

// Asks for the keyboard back once a box has gone. On Wayland only the
// compositor gives it, when it chooses: false there when it did not, and a
// case that needs it skips. Elsewhere the cases' own checks tell.
bool TookTheKeyboardBack(TForm1& form)
{
    form.activateWindow();
    // The wait comes first on every platform and ends early once the keyboard is back. After five
    // seconds without it, the result is false on Wayland and true elsewhere.
    return QTest::qWaitFor([&] { return HasKeyboard(form); }, 5000) || QGuiApplication::platformName() != "wayland";
}

constexpr const char* kNoKeyboardBack = "on Wayland only the compositor gives the keyboard back after a box";

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing printout fails the caller's check
    // of its content. It is opened without text translation, which keeps the "\r" the cases look
    // for.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a case, and a slot ending in _data supplies the rows for the
// slot of the same name. Every case builds its own window, so none relies on what another left
// behind.
class FormTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheCoefficientsOfZeroSamples()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        QCOMPARE(form.windowTitle(), QString("Discrete Cosine Transform"));
        QCOMPARE(ClientArea(form).size(), QSize(427, 420));
        QCOMPARE(form.PaintBox1->geometry(), QRect(ClientArea(form).topLeft(), QSize(427, 244)));
        // The first value is eight samples of 0, each lowered by 128, summed and divided by the
        // square root of 8: -1024 / 2.8284 = -362.0387. The others cancel out except for rounding,
        // and the sign before 0.0000 is compared too, so a different order of summing could change
        // these texts.
        QCOMPARE(Captions(form), (std::array<std::string, 8>{"-362.0387", "-0.0000", "0.0000", "-0.0000", "-0.0000",
                                                             "-0.0000", "0.0000", "0.0000"}));
        QCOMPARE(form.Edit1->text(), QString("8"));
        QCOMPARE(form.State.Model().CoefficientCount, 8);
        QCOMPARE(form.UpDown1->Max(), 8);
        QVERIFY(form.CheckBox1->hasFocus());
        QVERIFY(!form.CheckBox1->isChecked());
        for (Edit* field : form.SampleFields())
            QCOMPARE(field->text(), QString("0"));
    }

    void tabOrderRunsThroughTheControlsThenTheSamples()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // The focus starts on CheckBox1, so the first Tab must reach Edit1, and CheckBox1 at the
        // end of the list shows that the order wraps around. The arrows of UpDown1 are no stop.
        const QWidget* expected[] = {form.Edit1, form.PrintButton, form.Data1, form.Data2, form.Data3, form.Data4,
                                     form.Data5, form.Data6, form.Data7, form.Data8, form.CheckBox1};
        for (const QWidget* next : expected) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            QCOMPARE(form.focusWidget(), next);
        }
    }

    void screenReaderFindsEveryControlByName()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        QMap<QString, QAccessibleInterface*> found;
        CollectAccessible(QAccessible::queryAccessibleInterface(&form), found);
        for (int i = 1; i <= 8; ++i) {
            // Checked before the lookup below, because operator[] on a QMap would insert a null
            // pointer for a missing name and the next call would go through it.
            QVERIFY(found.contains(QString("Sample %1").arg(i)));
            QCOMPARE(found[QString("Sample %1").arg(i)]->role(), QAccessible::EditableText);
        }
        for (int k = 0; k < 8; ++k) {
            const QString caption = QString::fromStdString(form.CoefficientLabels()[static_cast<std::size_t>(k)]->Caption());
            // The name carries the value, as in "Coefficient 0: -362.0387", while the description
            // gives the value alone. Coefficients count from 0 but samples from 1.
            const QString name = QString("Coefficient %1: %2").arg(k).arg(caption);
            QVERIFY2(found.contains(name), qPrintable(name));
            QCOMPARE(found[name]->text(QAccessible::Description), caption);
        }
        QCOMPARE(found.value("Coefficients used")->text(QAccessible::Value), QString("8"));
        QCOMPARE(found.value("Coefficients used")->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* count = found.value("Coefficients used")->valueInterface();
        QVERIFY(count);
        QCOMPARE(count->currentValue(), QVariant(8));
        QCOMPARE(count->minimumValue(), QVariant(1));
        QCOMPARE(count->maximumValue(), QVariant(8));
        QCOMPARE(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
        QCOMPARE(found.value("Count and print")->object(), form.Panel1);
        QCOMPARE(found.value("Count and print")->role(), QAccessible::Pane);
        QCOMPARE(found.value("Samples and coefficients")->object(), form.Panel2);
        QCOMPARE(found.value("Show All")->role(), QAccessible::CheckBox);
        QCOMPARE(found.value("Print")->role(), QAccessible::Button);
        QVERIFY(!found.value("Plot")->text(QAccessible::Description).isEmpty());
    }

    void typingASampleAndTabbingTakesItOver()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TabInto(form, form.Data3);
        QCOMPARE(form.Data3->selectedText(), QString("0")); // typing replaces the text
        QTest::keyClicks(form.Data3, "200");
        QVERIFY(fixture.Painted(0));
        QTest::keyClick(form.Data3, Qt::Key_Tab);
        QCOMPARE(form.State.Model().Samples[2], 200.0);
        QCOMPARE(form.Data3->text(), QString("200"));
        QVERIFY(!form.Data3->Modified());
        // One sample of 200 raises the sum from -1024 to -824, and -824 / 2.8284 = -291.3280.
        QCOMPARE(form.DCT0->Caption(), std::string("-291.3280"));
        QVERIFY(fixture.Painted(1));
    }

    void leavingAnUnchangedFieldDoesNothing()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data1, "77");
        QTest::keyClick(form.Data1, Qt::Key_Tab);
        // Lets the paint caused by taking over 77 happen and be counted here, so that the check
        // for no paint below covers only the way through Data2.
        fixture.PaintsAfterPendingEvents();
        // Through Data2 untouched and on.
        QTest::keyClick(form.Data2, Qt::Key_Tab);
        QCOMPARE(form.focusWidget(), form.Data3);
        QVERIFY(fixture.Painted(0));
        QCOMPARE(form.Data2->text(), QString("0"));
    }

    void acceptedTextsStayAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("sample");
        QTest::newRow("blanks") << "   12" << 12.0;
        QTest::newRow("plus") << "+12" << 12.0;
        QTest::newRow("zeros") << "0012" << 12.0;
        QTest::newRow("hex") << "$1f" << 31.0;
        // Hexadecimal digits fill 32 bits and are read as a signed number: $FFFFFFFF is
        // 4294967295, less 2^32 gives -1.
        QTest::newRow("two's complement") << "$FFFFFFFF" << -1.0;
        QTest::newRow("lowest") << "-2147483648" << -2147483648.0;
    }

    void acceptedTextsStayAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(double, sample);
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data5, typed);
        QTest::keyClick(form.Data5, Qt::Key_Tab);
        QCOMPARE(form.State.Model().Samples[4], sample);
        QCOMPARE(form.Data5->text(), typed);
    }

    void rejectedTextFallsBackToThePreviousSample()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data4, "$10");
        QTest::keyClick(form.Data4, Qt::Key_Tab);
        QCOMPARE(form.State.Model().Samples[3], 16.0);
        const auto captions = Captions(form);
        fixture.PaintsAfterPendingEvents();

        // A blank is accepted before the digits but not after them, and an empty field is no
        // number either.
        for (const char* bad : {"abc", "12 ", "1.5", ""}) {
            TabInto(form, form.Data4);
            form.Data4->selectAll();
            // Emptying the field by key matters for the "" row: keyClicks then types nothing, and
            // without the Backspace the field would count as unchanged and leaving it would paint
            // nothing.
            QTest::keyClick(form.Data4, Qt::Key_Backspace);
            QTest::keyClicks(form.Data4, bad);
            QTest::keyClick(form.Data4, Qt::Key_Tab);
            // The text is written anew from the sample, so it comes back in decimal: "$10" was
            // typed and 16 is shown.
            QCOMPARE(form.Data4->text(), QString("16"));
            QCOMPARE(form.State.Model().Samples[3], 16.0);
            QCOMPARE(Captions(form), captions);
            QVERIFY(fixture.Painted(1));
        }
        QVERIFY(!QApplication::activeModalWidget());
    }

    void clickingAControlTakesUnfinishedTypingOverFirst()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        int sampleSeenByCheckBox = 0;
        // Records the sample at the moment of the toggle. A check after the click could not tell
        // whether the typing was taken over before the box reacted or after.
        connect(form.CheckBox1, &QCheckBox::toggled, [&] { sampleSeenByCheckBox = static_cast<int>(form.State.Model().Samples[6]); });
        TypeInto(form, form.Data7, "90");
        QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
        QVERIFY(form.CheckBox1->isChecked());
        QCOMPARE(sampleSeenByCheckBox, 90);

        TypeInto(form, form.Data8, "240");
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        const QList<QByteArray> lines = ReadFile(fixture.WorkFile("text.txt")).split('\n');
        // Seventy-one lines each end in a line feed, so the split yields one more, empty piece.
        QCOMPARE(lines.size(), 72);
        // The second column rises by 0.1 a line from 0.000000, so the eighth line stands at 0.7
        // and carries the eighth sample with its index, 7.
        QVERIFY(lines[7].endsWith("\t0.700000\t240.000000\t7\r"));
    }

    void clickingThePlotLeavesTheTypingAlone()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data2, "55");
        fixture.PaintsAfterPendingEvents();
        QTest::mouseClick(form.PaintBox1, Qt::LeftButton);
        QVERIFY(form.Data2->hasFocus());
        QVERIFY(form.Data2->Modified());
        QCOMPARE(form.Data2->text(), QString("55"));
        QCOMPARE(form.State.Model().Samples[1], 0.0);
        QVERIFY(fixture.Painted(0));
    }

    void anotherWindowDoesNotEndTheTyping()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data2, "55");
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Losing the window's activation also takes the focus from the field, yet must not count
        // as leaving it: the sample is still the old one and the text still pending.
        QCOMPARE(form.State.Model().Samples[1], 0.0);
        QVERIFY(form.Data2->Modified());
        if (!TookTheKeyboardBack(form))
            QSKIP(kNoKeyboardBack);
        QVERIFY(form.Data2->hasFocus());
        QTest::keyClick(form.Data2, Qt::Key_Tab);
        QCOMPARE(form.State.Model().Samples[1], 55.0);
    }

    void contextMenuDoesNotEndTheTyping()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data2, "55");
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), form.Data2->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form.Data2, &rightClick);
        // The menu has to be open while the sample is checked, since its popup is what could
        // wrongly end the typing.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(form.State.Model().Samples[1], 0.0);
        QApplication::activePopupWidget()->close();
        QTRY_VERIFY(form.Data2->hasFocus());
        QVERIFY(form.Data2->Modified());
        QTest::keyClick(form.Data2, Qt::Key_Tab);
        QCOMPARE(form.State.Model().Samples[1], 55.0);
    }

    void countStepsBetweenOneAndEight()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TabInto(form, form.Data1);
        form.Edit1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.Edit1, Qt::Key_Down);
        QCOMPARE(form.Edit1->text(), QString("7"));
        QCOMPARE(form.State.Model().CoefficientCount, 7);
        QVERIFY(fixture.Painted(1));

        // From 7, six clicks reach 1 and the other four must change nothing. The ten Up keys below
        // likewise need seven steps to reach 8 and spend three at the limit.
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        QCOMPARE(form.Edit1->text(), QString("1"));
        QCOMPARE(form.State.Model().CoefficientCount, 1);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(form.Edit1, Qt::Key_Up);
        QCOMPARE(form.State.Model().CoefficientCount, 8);
        QCOMPARE(form.Edit1->text(), QString("8"));
        fixture.PaintsAfterPendingEvents();
        QTest::mouseClick(form.UpDown1->UpButton(), Qt::LeftButton);
        QCOMPARE(form.State.Model().CoefficientCount, 8);
        QVERIFY(fixture.Painted(0));

        // Typing cannot change the count.
        QTest::keyClicks(form.Edit1, "3");
        QCOMPARE(form.Edit1->text(), QString("8"));
    }

    void arrowsDoNotTakeTheFocusFromASampleField()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data6, "12");
        // Unlike a click on the check box, this one leaves the focus in Data6, so the count drops
        // to 7 while the typed 12 stays pending.
        QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        QVERIFY(form.Data6->hasFocus());
        QCOMPARE(form.State.Model().Samples[5], 0.0);
        QCOMPARE(form.State.Model().CoefficientCount, 7);
    }

    void altPPrintsAfterTakingTheTypingOver()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data1, "100");
        // Sent to the window and not to the field, so no focus change by Tab or mouse takes the
        // 100 over. Finding it in the file shows that the takeover came before the printing.
        QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(fixture.WorkFile("text.txt")));
        QVERIFY(ReadFile(fixture.WorkFile("text.txt")).contains("\t0.000000\t100.000000\t0\r\n"));
        QCOMPARE(form.State.Model().Samples[0], 100.0);
    }

    void everyBoundHandlerThatThrowsIsShownAndTheWindowGoesOn_data()
    {
        QTest::addColumn<QString>("handler");
        for (const char* handler : {"Data1Exit", "Edit1Change", "CheckBox1Click", "PaintBox1Paint", "PrintButtonClick"})
            QTest::newRow(handler) << handler;
    }

    void everyBoundHandlerThatThrowsIsShownAndTheWindowGoesOn()
    {
        QFETCH(QString, handler);
        FormFixture fixture;
        TForm1& form = fixture.form();
        // Pairs each row with the object that must be the sender and an action that raises its
        // handler. The Data1Exit row leaves Data3, which keeps Data1 unused for the check that the
        // window still works.
        const std::map<QString, std::pair<QObject*, std::function<void()>>> events{
            {"Data1Exit", {form.Data3, [&] { TypeInto(form, form.Data3, "5"); QTest::keyClick(form.Data3, Qt::Key_Tab); }}},
            {"Edit1Change", {form.Edit1, [&] { QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton); }}},
            {"CheckBox1Click", {form.CheckBox1, [&] { QTest::mouseClick(form.CheckBox1, Qt::LeftButton); }}},
            {"PaintBox1Paint", {form.PaintBox1, [&] { form.PaintBox1->repaint(); }}},
            {"PrintButtonClick", {form.PrintButton, [&] { QTest::mouseClick(form.PrintButton, Qt::LeftButton); }}},
        };
        const auto& [sender, raise] = events.at(handler);
        // The copy in the capture is needed because a structured binding cannot be captured
        // directly before C++20. The probe is set after construction, so start-up runs
        // undisturbed.
        form.BeforeEachHandler = ThrowOnceFor([sender = sender](QObject* s) { return s == sender; });

        QCOMPARE(NextModalBoxText(raise), QString("thrown by the test"));
        if (!TookTheKeyboardBack(form))
            QSKIP(kNoKeyboardBack);
        TypeInto(form, form.Data1, "9");
        QTest::keyClick(form.Data1, Qt::Key_Tab);
        QCOMPARE(form.State.Model().Samples[0], 9.0);
        // (-1024 + 9) / 2.8284 = -358.8567. This also shows that the 5 typed into Data3 in the
        // Data1Exit row never reached the model, as it would have given -357.0889.
        QCOMPARE(form.DCT0->Caption(), std::string("-358.8567"));
    }

    void formCreateThatThrowsIsShownAndStartUpGoesOn()
    {
        // The window itself is the sender at creation, so the probe goes in through the
        // constructor; set afterwards, it would come too late.
        const HandlerProbe probe = ThrowOnceFor([](QObject* sender) { return qobject_cast<TForm1*>(sender) != nullptr; });
        std::unique_ptr<TForm1> form;
        QCOMPARE(NextModalBoxText([&] { form = std::make_unique<TForm1>(nullptr, probe); }),
                 QString("thrown by the test"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The start-up state is what the form description alone gives.
        QCOMPARE(form->DCT0->Caption(), std::string("DCT0"));
        QCOMPARE(form->Edit1->text(), QString("1"));
        SettleFrames();
    }

    void failedPrintIsShownAndTheProgramGoesOn()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // A directory in the file's place makes opening it for writing fail, whatever the user's
        // permissions.
        std::filesystem::create_directory(fixture.WorkFile("text.txt").toStdString());
        const QString message = NextModalBoxText([&] { QTest::mouseClick(form.PrintButton, Qt::LeftButton); });
        QCOMPARE(message, "Could not write " + QDir::current().absoluteFilePath("text.txt") + ": Is a directory");
        // The window manager's part once the box is gone.
        if (!TookTheKeyboardBack(form))
            QSKIP(kNoKeyboardBack);
        TypeInto(form, form.Data1, "9");
        QTest::keyClick(form.Data1, Qt::Key_Tab);
        QCOMPARE(form.State.Model().Samples[0], 9.0);
    }

    void successfulPrintShowsNothing()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        QCOMPARE(ReadFile(fixture.WorkFile("text.txt")).count('\n'), 71);
        // Leaves time for a box that would only open after the click has returned.
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theMenuBarStandsAboveAClientAreaThatIsAsItWasWithout()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // One high sample among zeros gives the plot a curve, so the two pictures compare more
        // than an empty frame.
        form.TakeSamples({255, 0, 0, 0, 0, 0, 0, 0});
        form.CheckBox1->setChecked(true);
        auto* bar = PartOf<QMenuBar>(form, "MainMenu");
        QVERIFY(bar);
        const QRect client = ClientArea(form);
        QVERIFY(client.top() > 0);
        QCOMPARE(bar->geometry(), QRect(0, 0, form.width(), client.top()));
        const QImage withBar = form.grab(client).toImage();

        // The same window without its bar, at the client area's size.
        bar->hide();
        form.resize(client.size());
        // The layout moves the plot up only once events are handled, and a picture taken earlier
        // would still show it at its old place.
        QTRY_COMPARE(form.PaintBox1->pos(), QPoint(0, 0));
        const QImage without = form.grab().toImage();
        QCOMPARE(withBar.size(), without.size());
        QVERIFY(withBar == without);
    }

    void resizingGivesTheHeightToThePlot()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        const QRect field = form.Data5->geometry();
        const QRect button = form.PrintButton->geometry();
        ResizeClientArea(form, QSize(700, 600));
        // The two panels keep their heights of 135 and 41, so the plot gets 600 - 176 = 424.
        QTRY_COMPARE(form.PaintBox1->size(), QSize(700, 424));
        const QPoint client = ClientArea(form).topLeft();
        QCOMPARE(form.Panel2->geometry(), QRect(0, 424, 700, 135).translated(client));
        QCOMPARE(form.Panel1->geometry(), QRect(0, 559, 700, 41).translated(client));
        // These positions are relative to the panels, so they stay the same although the panels
        // have moved down.
        QCOMPARE(form.Data5->geometry(), field);
        QCOMPARE(form.PrintButton->geometry(), button);
        QVERIFY(fixture.Painted(1));
    }

    void ordinaryCoefficientsShowWhole()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        TypeInto(form, form.Data1, "255");
        QTest::keyClick(form.Data1, Qt::Key_Tab);
        for (const Label* label : form.CoefficientLabels()) {
            QCOMPARE(label->text(), QString::fromStdString(label->Caption()));
            QVERIFY(label->toolTip().isEmpty());
        }
        QCOMPARE(form.DCT0->text(), QString("-271.8826"));
    }

    void longCoefficientIsShortenedVisiblyAndGivenWhole()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        for (Edit* field : form.SampleFields()) {
            // Entering the next field takes the previous one over, so only the last needs the Tab
            // after the loop.
            TypeInto(form, field, "-2147483648");
        }
        QTest::keyClick(form.Data8, Qt::Key_Tab);
        // Each sample is lowered to -2147483776; eight of them divided by the square root of 8
        // give -6074001361.9908, too wide for the label's 60 pixels.
        QCOMPARE(form.DCT0->Caption(), std::string("-6074001361.9908"));
        QVERIFY(form.DCT0->text().endsWith(QChar(0x2026)));
        QCOMPARE(form.DCT0->toolTip(), QString("-6074001361.9908"));
        QCOMPARE(form.DCT0->size(), QSize(60, 16));
        // A caption that fits is shown as it is, with no tooltip.
        QCOMPARE(form.DCT1->text(), QString::fromStdString(form.DCT1->Caption()));
        QVERIFY(form.DCT1->toolTip().isEmpty());
    }

    void extremeSamplesPaintOnATallWindow()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // Neighbours jump between the ends of the signed 32-bit range, which makes the plotted
        // values swing as far as they can; $80000000 is the lowest value again.
        const char* extremes[] = {"2147483647", "-2147483648", "2147483647", "-2147483648",
                                  "$7FFFFFFF",  "$80000000",   "0",          "2147483647"};
        for (std::size_t i = 0; i < dct::kBlockLength; ++i)
            TypeInto(form, form.SampleFields()[i], extremes[i]);
        QTest::keyClick(form.Data8, Qt::Key_Tab);
        // 4176 less the panels' 176 leaves a plot 4000 pixels high, so row 2000 below is its
        // middle.
        ResizeClientArea(form, QSize(427, 4176));
        for (bool showAll : {false, true}) {
            form.CheckBox1->setChecked(showAll);
            const QImage image = form.PaintBox1->grab().toImage();
            QCOMPARE(image.height(), 4000);
            // The frame still stands where it belongs.
            QCOMPARE(image.pixelColor(40, 2000), QColor(Qt::black));
        }
    }
};

// Supplies the main function, which creates the application before any window. The moc output has
// to be included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(FormTest)
#include "form_test.moc"
