/*
 * Builds one action for each lesson and one for the help, and makes the windows on demand. The
 * constructor turns LessonEntries into two parallel vectors, lessons_ and actions_, where one
 * index stands for the same lesson. A triggered action goes through Open to Window, which makes
 * the window if there is none, and then shows it beside the others. OfferTo hands the actions to
 * the owner and to each window as it is made, so that their keys work there too.
 */
#include "lessons/lesson_list.h"

#include "lessons/basis/basis_lesson.h"
#include "lessons/build_signal/build_signal_lesson.h"
#include "lessons/compare/compare_lesson.h"
#include "lessons/common/lesson_window.h"
#include "lessons/dct_dft/dct_dft_lesson.h"
#include "lessons/help/help_window.h"
#include "lessons/image_block/image_block_lesson.h"
#include "lessons/quantise/quantise_lesson.h"
#include "platform/handler_call.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>

#include <stdexcept>

namespace lessons {

std::vector<LessonEntry> LessonEntries()
{
    return {basis::BasisLesson(), dct_dft::DctDftLesson(), image_block::ImageBlockLesson(),
            build_signal::BuildSignalLesson(), quantise::QuantiseLesson(), compare::CompareLesson()};
}

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Lessons", text);
}

// An action whose work runs as a handler does: what it throws is shown in an
// error box and goes no further.
QAction* GuardedAction(QObject* parent, const QString& text, int key, std::function<void()> work)
{
    auto* action = new QAction(text, parent);
    action->setShortcut(QKeySequence(key));
    // parent is the context object as well, so the connection ends with it and work never runs on
    // a list that is gone.
    QObject::connect(action, &QAction::triggered, parent, [work = std::move(work)] { platform::CallHandler(work); });
    return action;
}

} // namespace

LessonList::LessonList(LessonState& state, QWidget& owner) : QObject(&owner), state_(state), owner_(owner)
{
    for (LessonEntry& entry : LessonEntries()) {
        const int key = entry.key;
        // The lambda keeps the key, not the entry, because the entry is moved into lessons_ below.
        QAction* action = GuardedAction(this, Tr(entry.menuText), key, [this, key] { Open(key); });
        action->setObjectName(QString::fromLatin1(entry.id) + "Lesson");
        actions_.push_back(action);
        lessons_.push_back({std::move(entry), {}});
    }
    help_ = GuardedAction(this, Tr("&Help"), Qt::Key_F1, [this] { ShowHelp(); });
    help_->setObjectName("HelpAction");
    // Comes last: OfferTo reads help_ and actions_, which must both be filled by now.
    OfferTo(owner_);
}

QAction* LessonList::Action(int key) const
{
    for (std::size_t i = 0; i < lessons_.size(); ++i)
        if (lessons_[i].entry.key == key)
            return actions_[i];
    return nullptr;
}

LessonList::Lesson& LessonList::Find(int key)
{
    for (Lesson& lesson : lessons_)
        if (lesson.entry.key == key)
            return lesson;
    throw std::invalid_argument("no lesson has this key");
}

LessonWindow& LessonList::Window(int key)
{
    Lesson& lesson = Find(key);
    // The QPointer turns null when its window is deleted, so a later call makes a new one. An
    // unknown key has already thrown in Find.
    if (!lesson.window) {
        const LessonContext context{state_, &owner_, Tr(lesson.entry.title),
                                    [this](int other) { return Action(other); }};
        lesson.window = lesson.entry.makeWindow(context);
        OfferTo(*lesson.window);
    }
    return *lesson.window;
}

void LessonList::Open(int key)
{
    Window(key).ShowBeside();
}

LessonWindow* LessonList::MadeWindow(int key) const
{
    for (const Lesson& lesson : lessons_)
        if (lesson.entry.key == key)
            return lesson.window;
    return nullptr;
}

void LessonList::OfferToEveryWindow(const QList<QAction*>& actions)
{
    // Kept before anything is offered, because OfferTo reads the member; windows made later get
    // the actions from there too.
    everyWindowActions_ = actions;
    OfferTo(owner_);
    for (const Lesson& lesson : lessons_)
        if (lesson.window)
            OfferTo(*lesson.window);
    if (helpWindow_)
        OfferTo(*helpWindow_);
}

void LessonList::ShowHelp()
{
    if (!helpWindow_) {
        helpWindow_ = new help::HelpWindow(&owner_);
        OfferTo(*helpWindow_);
    }
    // With the working folder as it is now: F1 opens it anew.
    helpWindow_->ShowFor(QDir::current().absoluteFilePath("text.txt"));
}

void LessonList::OfferTo(QWidget& window) const
{
    // A widget holds an action once, so offering the same ones again to a window does not double
    // them.
    window.addAction(help_);
    window.addActions({actions_.begin(), actions_.end()});
    if (!everyWindowActions_.isEmpty()) {
        window.addActions(everyWindowActions_);
        window.setAcceptDrops(true);
    }
}

} // namespace lessons
