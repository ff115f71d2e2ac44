// The File menu in every window of the program: Save Lesson… (Ctrl+S), Save
// Lesson with Picture… (Ctrl+Shift+S), Open Lesson… (Ctrl+O) and a lesson
// file dropped onto any window, and the worksheet of the lessons on screen
// (Ctrl+E, with questions Ctrl+Shift+E). A lesson file is read whole before
// anything is brought back, so one that is refused changes nothing.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;
class TForm1;

namespace lessons {
struct OpenedLesson;
} // namespace lessons

class LessonFileActions : public QObject {
    Q_OBJECT

public:
    // Made once for the main window, which owns it, and puts its File menu
    // first on the window's menu bar; no window of the form knows of it.
    explicit LessonFileActions(TForm1& form);

    QAction* SaveAction;
    QAction* SaveWithPictureAction;
    QAction* OpenAction;
    QAction* WorksheetAction;
    QAction* QuestionsAction;

    // The "&File" menu of these actions.
    QMenu* FileMenu(QWidget* parent) const;

    // Throws FileError or LessonFileError, and then leaves everything as it was.
    void Open(const std::string& path);
    // Throws FileError.
    void Save(const std::string& path, bool embedPicture);
    // The lessons on screen as a worksheet, PDF or HTML by the name's
    // suffix. Throws FileError.
    void ExportWorksheet(const std::string& path, bool questions);

    // Ask for a lesson file to open or a name to save under, starting in
    // folder; empty for none. Unset, they are file dialogs; a test may answer
    // instead.
    std::function<QString(QWidget* parent, const QString& folder)> AskOpenName;
    std::function<QString(QWidget* parent, const QString& folder)> AskSaveName;
    std::function<QString(QWidget* parent, const QString& folder)> AskWorksheetName;

protected:
    // A lesson file dragged over any window of the program is taken there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AskToOpen();
    void AskToSave(bool embedPicture);
    void AskToExport(bool questions);
    bool OwnWindow(QObject* watched) const;

    TForm1& form_;
    QString folder_;
};

// The main window's part of the lesson, its samples, count and "Show All",
// brought back as a user would, then every lesson's part.
void RestoreLesson(TForm1& form, const lessons::OpenedLesson& opened);
