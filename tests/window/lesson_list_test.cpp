// The lessons as the list offers them: one action each, in the order of
// their keys, whose key opens the lesson from every window of the program;
// and the lesson state, which says each event's change once, with what
// changed.
#include "form_fixture.h"
#include "form/plot_menu.h"
#include "lessons/common/lesson_window.h"
#include "lessons/help/help_window.h"
#include "lessons/lesson_list.h"
#include "lessons/quantise/quantise_window.h"
#include "platform/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <vector>

using lessons::help::HelpWindow;
using lessons::LessonState;
using lessons::LessonWindow;
using lessons::quantise::QuantiseWindow;

namespace {

// In the order of the list. The count matters too: the number of lesson windows is compared with
// it.
constexpr Qt::Key kLessonKeys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7};

// The lesson's window, once its key opened it and it is shown.
LessonWindow* Shown(TForm1& form, Qt::Key key)
{
    // The window is asked for again on each round of the wait, and a window that stays hidden
    // until the timeout gives null, which callers check.
    LessonWindow* window = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        window = &form.Lessons->Window(key);
        return window->isVisible();
    });
    return shown ? window : nullptr;
}

LessonState::Changes Only(LessonState::Change change)
{
    // Turns the single flag into a set, so comparing for equality also rules out any further flag.
    return LessonState::Changes(change);
}

} // namespace

class LessonListTest : public QObject {
    Q_OBJECT

private slots:
    void theMenusOfferTheLessonsInTheOrderOfTheirKeys()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        const std::vector<QAction*>& lessons = form.Lessons->Actions();
        QStringList inKeyOrder;
        for (std::size_t i = 0; i < lessons.size(); ++i) {
            // The function keys have consecutive codes, so lesson 0 must have F2, lesson 1 F3 and
            // so on.
            QCOMPARE(lessons[i]->shortcut(), QKeySequence(Qt::Key_F2 + static_cast<int>(i)));
            inKeyOrder << MenuText(*lessons[i]);
        }
        QCOMPARE(inKeyOrder, QStringList({"&Basis Functions\tF2", "&DCT and DFT\tF3", "&Image Block…\tF4",
                                                    "B&uild the Signal…\tF5", "&Quantise…\tF6", "C&ompare Qualities…\tF7"}));
        // The plot's menu holds more than the lessons; the menu bar's only them.
        auto* lessonsMenu = PartOf<QMenu>(form, "LessonsMenu");
        QVERIFY(lessonsMenu);
        QCOMPARE(lessonsMenu->actions(), QList<QAction*>(lessons.begin(), lessons.end()));
        // Picked out in the order of the plot menu, so the comparison below checks the order as
        // well as the presence.
        QList<QAction*> inPlotMenu;
        for (QAction* action : form.PlotMenu->actions())
            if (std::find(lessons.begin(), lessons.end(), action) != lessons.end())
                inPlotMenu << action;
        QCOMPARE(inPlotMenu, lessonsMenu->actions());
    }

    void theMenuBarNamesItsMenusWithLettersOfTheirOwn()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        auto* bar = PartOf<QMenuBar>(form, "MainMenu");
        QVERIFY(bar);
        // A native bar would live outside the window, where the key events the tests send do not
        // reach it.
        QVERIFY(!bar->isNativeMenuBar());
        QStringList titles;
        for (const QAction* menu : bar->actions())
            titles << menu->text();
        // There is no File menu here, since this test makes no lesson file actions.
        QCOMPARE(titles, QStringList({"&Lessons", "&Help"}));
        QCOMPARE(PartOf<QMenu>(form, "HelpMenu")->actions(), QList<QAction*>{form.Lessons->HelpAction()});
        QCOMPARE(MenuText(*form.Lessons->HelpAction()), QString("&Help\tF1"));
        // Within each menu, every entry's letter is its own.
        for (const QMenu* menu : {static_cast<QMenu*>(form.PlotMenu), PartOf<QMenu>(form, "LessonsMenu")}) {
            // Started afresh for each menu, as the same letter may serve in two different menus.
            QSet<QChar> letters;
            for (const QAction* action : menu->actions()) {
                // A separator has no letter and is skipped before the mark is used. For other
                // entries the mark is checked before the character after it is read.
                const qsizetype mark = action->text().indexOf('&');
                if (action->isSeparator())
                    continue;
                QVERIFY2(mark >= 0, qPrintable(action->text()));
                // Lowered because the letters work in either case: "B&uild the Signal…" takes u,
                // which leaves b to "&Basis Functions".
                const QChar letter = action->text().at(mark + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
                letters.insert(letter);
            }
        }
    }

    void theMenuBarsLettersReachALesson()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        auto* menu = PartOf<QMenu>(form, "LessonsMenu");
        // Alt+L is the letter of "&Lessons", and Q that of "&Quantise…" inside it.
        QTest::keyClick(&form, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        // Sent to the open menu itself, which takes the keys while it is up. It has to be visible
        // first, or the letter would choose nothing.
        QTest::keyClick(menu, Qt::Key_Q);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(Shown(form, Qt::Key_F6));
    }

    void everyLessonsKeyOpensItFromEveryLessonWindow()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // Each key pressed in the window the last one opened.
        QWidget* pressedIn = &form;
        for (Qt::Key key : kLessonKeys) {
            // The key counts in the active window, so the window opened last must have become
            // active before the next key is pressed.
            QVERIFY(QTest::qWaitForWindowActive(pressedIn));
            QTest::keyClick(pressedIn, key);
            LessonWindow* window = Shown(form, key);
            QVERIFY2(window, qPrintable(QKeySequence(key).toString()));
            pressedIn = window;
        }
        // F2 from the last of them brings the first one back rather than another.
        LessonWindow* basis = &form.Lessons->Window(Qt::Key_F2);
        // After the loop the keys go to the F7 window. With the first window closed, F2 has to
        // show it again.
        basis->close();
        QVERIFY(QTest::qWaitForWindowActive(pressedIn));
        QTest::keyClick(pressedIn, Qt::Key_F2);
        // The same pointer as before: closing hides the window and keeps the object.
        QCOMPARE(Shown(form, Qt::Key_F2), basis);
        // Six keys, six windows, although F2 was pressed twice.
        QCOMPARE(form.findChildren<LessonWindow*>().size(), qsizetype(std::size(kLessonKeys)));
        // And F1 there opens the help.
        QVERIFY(QTest::qWaitForWindowActive(basis));
        QTest::keyClick(basis, Qt::Key_F1);
        // The help window may not exist right after the key, so both its existence and its
        // visibility are tried again until the timeout.
        QTRY_VERIFY(form.findChild<HelpWindow*>() && form.findChild<HelpWindow*>()->isVisible());
    }

    void eachEventSaysItsChangeOnce()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        // Fetched before the connection is made, so nothing said while the window is set up is
        // counted.
        auto* quantise = static_cast<QuantiseWindow*>(&form.Lessons->Window(Qt::Key_F6));
        std::vector<LessonState::Changes> said;
        connect(&form.State, &LessonState::Changed, this, [&](LessonState::Changes what) { said.push_back(what); });
        // True if exactly one signal came with exactly these flags. The record is cleared either
        // way, so each event is judged apart from the one before.
        const auto saidOnce = [&](LessonState::Changes expected) {
            const bool once = said.size() == 1 && said.front() == expected;
            said.clear();
            return once;
        };

        form.TakeSamples({1, 2, 3, 4, 5, 6, 7, 8});
        QVERIFY(saidOnce(Only(LessonState::Change::Samples)));
        QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
        QVERIFY(saidOnce(Only(LessonState::Change::Count)));
        // One step down from the eight coefficients the form starts with.
        QCOMPARE(form.State.Model().CoefficientCount, 7);
        QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
        QVERIFY(saidOnce(Only(LessonState::Change::ShowAll)));
        QVERIFY(form.State.ShowAll());
        auto* mode = quantise->findChild<QComboBox*>("Mode");
        QVERIFY(mode);
        // Picking another entry is what sends the signal; setting the current one again would say
        // nothing.
        mode->setCurrentIndex(QuantiseWindow::kQuality);
        QVERIFY(saidOnce(Only(LessonState::Change::Quantised)));
        // The state holds a quality now, not just a signal saying that something changed.
        QVERIFY(std::holds_alternative<dct::QualityQuantisation>(form.State.RowQuantisation()));
    }
};

QTEST_MAIN(LessonListTest)
#include "lesson_list_test.moc"
