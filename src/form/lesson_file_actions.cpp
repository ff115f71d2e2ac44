/*
 * Saves and opens lessons and exports worksheets for the form, on request from actions with
 * shortcuts, the File menu or a file dropped on one of its windows. The asking methods find a file
 * name and then call Open, Save or ExportWorksheet, which take a path and show no dialog of their
 * own. They share the folder of the last chosen file, so each dialog starts where the previous one
 * ended. Opening reads the whole lesson first and then hands it to RestoreLesson, which sets the
 * samples, the count and "Show All" before the lesson windows.
 */
#include "form/lesson_file_actions.h"

#include "desktop/uri_list.h"
#include "form/form1.h"
#include "lesson_file/lesson.h"
#include "lessons/lesson_file_read.h"
#include "lessons/lesson_file_restore.h"
#include "lessons/lesson_file_save.h"
#include "lessons/lesson_list.h"
#include "lessons/lesson_worksheet.h"
#include "options/picture_names.h"
#include "platform/file_dialog.h"
#include "platform/handler_call.h"
#include "platform/edit.h"
#include "platform/up_down.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kUriList = "text/uri-list";

// Looks texts up in the form's translation context, which free functions and this class would not
// otherwise use. A text without a translation comes back as it was given.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TForm1", text);
}

QAction* KeyedAction(QObject* parent, const QString& text, const QKeySequence& key, const char* name)
{
    auto* action = new QAction(text, parent);
    action->setShortcut(key);
    action->setObjectName(name);
    return action;
}

// Two semicolons separate the entries of a Qt file filter. The suffix carries its own dot: ".abc"
// would give "Lessons (*.abc);;All files (*)".
QString Filter()
{
    return Tr("Lessons (*%1);;All files (*)").arg(QLatin1String(lesson_file::kSuffix));
}

QString AskInDialog(QWidget* parent, const QString& title, const QString& folder, QFileDialog::AcceptMode mode)
{
    // mid(1) drops the dot, ".abc" becoming "abc", because the dialog takes the default suffix
    // without it, like the "pdf" in AskToExport.
    return platform::AskFileName(parent, title, folder, mode, Filter(), QString::fromLatin1(lesson_file::kSuffix).mid(1));
}

// The lesson file a drag carries: the first local file, when its name ends
// in the lessons' suffix.
std::optional<std::string> DraggedLesson(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    // The bytes are kept in a local variable because the view passed on the next line only points
    // into them.
    const QByteArray list = data->data(kUriList);
    const auto path = desktop::DroppedFileName(std::string_view(list.constData(), static_cast<std::size_t>(list.size())));
    if (!path || !options::HasSuffix(*path, lesson_file::kSuffix))
        return std::nullopt;
    return path;
}

} // namespace

// The form is the parent, so this object goes when the form does, and the event filter with it.
// Lessons must exist by now, and the menu bar too if it is to get a File menu; without a bar the
// actions are still offered to the windows.
LessonFileActions::LessonFileActions(TForm1& form) : QObject(&form), form_(form)
{
    SaveAction = KeyedAction(this, Tr("&Save Lesson…"), QKeySequence(Qt::CTRL | Qt::Key_S), "SaveLessonAction");
    SaveWithPictureAction = KeyedAction(this, Tr("Save Lesson with &Picture…"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "SaveLessonWithPictureAction");
    OpenAction = KeyedAction(this, Tr("&Open Lesson…"), QKeySequence(Qt::CTRL | Qt::Key_O), "OpenLessonAction");
    WorksheetAction = KeyedAction(this, Tr("&Export Worksheet…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                                  "ExportWorksheetAction");
    QuestionsAction = KeyedAction(this, Tr("Export Worksheet with &Questions…"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), "ExportQuestionsAction");
    connect(WorksheetAction, &QAction::triggered, this, [this] { AskToExport(false); });
    connect(QuestionsAction, &QAction::triggered, this, [this] { AskToExport(true); });
    connect(SaveAction, &QAction::triggered, this, [this] { AskToSave(false); });
    connect(SaveWithPictureAction, &QAction::triggered, this, [this] { AskToSave(true); });
    connect(OpenAction, &QAction::triggered, this, &LessonFileActions::AskToOpen);
    form_.Lessons->OfferToEveryWindow({SaveAction, SaveWithPictureAction, OpenAction, WorksheetAction, QuestionsAction});
    // First on the main window's bar, before the lessons.
    if (auto* bar = form_.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        QMenu* file = FileMenu(bar);
        // On an empty bar value(0) gives null, and insertMenu then appends the menu, so no
        // separate case is needed.
        bar->insertMenu(bar->actions().value(0), file);
    }
    // Drops reach the control under the pointer first, and several of them
    // take drops of their own: only the application sees every one.
    qApp->installEventFilter(this);
}

// Each call builds a new menu around the same five actions. The parent owns the menu, while the
// actions stay with this object and outlive it.
QMenu* LessonFileActions::FileMenu(QWidget* parent) const
{
    auto* menu = new QMenu(Tr("&File"), parent);
    menu->setObjectName("FileMenu");
    menu->addActions({OpenAction, SaveAction, SaveWithPictureAction});
    menu->addSeparator();
    menu->addActions({WorksheetAction, QuestionsAction});
    return menu;
}

// The file is read completely before the form is touched, so a read that throws leaves the samples
// and windows as they were.
void LessonFileActions::Open(const std::string& path)
{
    const lessons::OpenedLesson opened = lessons::ReadLessonFile(path);
    RestoreLesson(form_, opened);
}

// The lesson is captured before SaveLessonFile is entered, so an exception during the capture
// comes before that function has begun on the path.
void LessonFileActions::Save(const std::string& path, bool embedPicture)
{
    lessons::SaveLessonFile(path, lessons::CaptureLesson(*form_.Lessons, form_.State), embedPicture);
}

void LessonFileActions::AskToOpen()
{
    // The shortcuts also work in the extra windows, so the dialog belongs to whichever window is
    // active; the form stands in when none is.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : &form_;
    const QString folder = folder_.isEmpty() ? QDir::currentPath() : folder_;
    const QString path =
        AskOpenName ? AskOpenName(parent, folder) : AskInDialog(parent, Tr("Open Lesson"), folder, QFileDialog::AcceptOpen);
    // An empty name means the dialog was cancelled, and the remembered folder then stays as it
    // was.
    if (path.isEmpty())
        return;
    // Remembered before the file is opened, so the next dialog starts there even if opening fails:
    // /a/b/x gives /a/b.
    folder_ = QFileInfo(path).absolutePath();
    platform::CallHandler([&] { Open(platform::FileNameBytes(path)); });
}

void LessonFileActions::AskToSave(bool embedPicture)
{
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : &form_;
    const QString folder = folder_.isEmpty() ? QDir::currentPath() : folder_;
    const QString title = embedPicture ? Tr("Save Lesson with Picture") : Tr("Save Lesson");
    // AskSaveName, when set, replaces the dialog and is given only the parent and the folder; the
    // title is used by the dialog alone.
    const QString path = AskSaveName ? AskSaveName(parent, folder) : AskInDialog(parent, title, folder, QFileDialog::AcceptSave);
    if (path.isEmpty())
        return;
    folder_ = QFileInfo(path).absolutePath();
    platform::CallHandler([&] { Save(platform::FileNameBytes(path), embedPicture); });
}

void LessonFileActions::ExportWorksheet(const std::string& path, bool questions)
{
    lessons::ExportWorksheet(path, lessons::WorksheetOnScreen(*form_.Lessons, form_.State), questions);
}

void LessonFileActions::AskToExport(bool questions)
{
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : &form_;
    const QString folder = folder_.isEmpty() ? QDir::currentPath() : folder_;
    const QString title = questions ? Tr("Export Worksheet with Questions") : Tr("Export Worksheet");
    // AskInDialog is not used because it is tied to the filter and suffix of lessons. Here the
    // dialog offers PDF and HTML, with a suggested name and "pdf" as the default suffix.
    const QString path = AskWorksheetName ? AskWorksheetName(parent, folder)
                                          : platform::AskFileName(parent, title, folder, QFileDialog::AcceptSave,
                                                                  Tr("PDF (*.pdf);;HTML page (*.html)"), "pdf",
                                                                  Tr("worksheet.pdf"));
    if (path.isEmpty())
        return;
    folder_ = QFileInfo(path).absolutePath();
    platform::CallHandler([&] { ExportWorksheet(platform::FileNameBytes(path), questions); });
}

// Follows the parents upwards, past window borders too, so a button in a lesson window whose
// parent is the form counts as the form's own. The type test has to come before the cast, since an
// application-wide filter also sees objects that are not widgets.
bool LessonFileActions::OwnWindow(QObject* watched) const
{
    if (!watched->isWidgetType())
        return false;
    for (const QWidget* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
        if (widget == &form_)
            return true;
    }
    return false;
}

// Returning false lets the event go on to its receiver, so drops of other files still reach the
// controls that take them; true ends it here. The type is tested first because every event of the
// application passes through, and the cast holds only for these three, whose classes are or derive
// from QDropEvent.
bool LessonFileActions::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!OwnWindow(watched))
        return false;
    const std::optional<std::string> path = DraggedLesson(drop->mimeData());
    if (!path)
        return false;
    // Entering and moving must be accepted as well, or Qt would not deliver the drop; the lesson
    // is opened only on the drop itself.
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        platform::CallHandler([&] { Open(*path); });
    return true;
}

// The lesson may hold at most as many samples as the block, as std::copy does not check the room;
// with fewer, the rest stay 0.
void RestoreLesson(TForm1& form, const lessons::OpenedLesson& opened)
{
    const lesson_file::Lesson& lesson = opened.lesson;
    dct::SampleBlock samples{};
    std::copy(lesson.samples.begin(), lesson.samples.end(), samples.begin());
    form.TakeSamples(samples);
    // Before the window is shown the up-down only stores its position; the
    // count must not wait for a text change that might not come.
    form.UpDown1->SetPosition(lesson.count);
    // Edit1Change reads the position of the up-down, so it must follow SetPosition: a count of 3
    // is stored there first and then passed to State.
    form.Edit1Change(form.Edit1);
    form.CheckBox1->setChecked(lesson.showAll);
    // Last, so that the windows are restored against a State that already has the lesson's samples
    // and count.
    lessons::RestoreLessonWindows(*form.Lessons, form.State, opened);
}
