#include "form/main_menu.h"

#include "lessons/lesson_list.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>

#include <algorithm>
#include <vector>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TForm1", text);
}

void AddMenu(QMenuBar& bar, const char* name, const QString& title, const std::vector<QAction*>& actions)
{
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(name);
    menu->addActions({actions.begin(), actions.end()});
}

} // namespace

QMenuBar* AddMainMenu(QWidget& window, const lessons::LessonList& lessons)
{
    auto* bar = new QMenuBar(&window);
    bar->setObjectName("MainMenu");
    // A desktop's global menu would take the lessons out of the window, and
    // out of a projector's picture of it.
    bar->setNativeMenuBar(false);
    // One line for each menu, in the order they stand on the bar; the lesson
    // files' File menu goes before them once those are offered.
    AddMenu(*bar, "LessonsMenu", Tr("&Lessons"), lessons.Actions());
    AddMenu(*bar, "HelpMenu", Tr("&Help"), {lessons.HelpAction()});

    const QSize client = window.size();
    window.layout()->setMenuBar(bar);
    window.resize(client.width(), client.height() + MainMenuHeight(window));
    return bar;
}

int MainMenuHeight(const QWidget& window)
{
    const QWidget* bar = window.layout() ? window.layout()->menuBar() : nullptr;
    if (!bar || bar->isHidden())
        return 0;
    // As the layout gives it, so the client area below is exactly the rest.
    int height = bar->heightForWidth(window.width());
    if (height < 0)
        height = bar->sizeHint().height();
    return std::max(height, bar->minimumSizeHint().height());
}
