// What every window the program opens beside the main one shares: it closes
// with Escape and Ctrl+W, fits the screen it opens on, and opens where it
// covers neither the main window nor the others. The keys of the help and of
// the lessons are the list of lessons' actions, offered to every window.
#pragma once

#include <QWidget>

namespace lessons {

class ExtraWindow : public QWidget {
    Q_OBJECT

public:
    // title begins with the window's own name; the desktop may add the
    // program's name after it.
    ExtraWindow(QWidget* owner, const QString& title);

    // The first time beside the owner, then where the user left it; always
    // in front and active. An owner that is shown but not yet on screen is
    // waited for: its frame is the one this window's is foreseen by, and the
    // window shown later stays in front.
    void ShowBeside();

protected:
    // Escape closes it as it does a dialog, once no control inside wanted it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowNow();

    bool placed_ = false;
};

} // namespace lessons
