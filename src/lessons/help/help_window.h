// A window of its own that explains the program, beside the main window.
#pragma once

#include "lessons/common/extra_window.h"

class QTextBrowser;

namespace lessons::help {

class HelpWindow : public ExtraWindow {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    // Shows the help with text.txt's path as it is now, which changes with
    // the working directory.
    void ShowFor(const QString& exportPath);

private:
    QTextBrowser* Text;
};

} // namespace lessons::help
