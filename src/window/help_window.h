// A window of its own that explains the program, beside the main window.
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    // Shows the help with text.txt's path as it is now, which changes with
    // the working directory.
    void ShowFor(const QString& exportPath);

    QTextBrowser* Text;

protected:
    // Escape closes it, as it does a dialog.
    void keyPressEvent(QKeyEvent* event) override;
};
