// The Qt application a run without a window needs, and only when it draws:
// on the offscreen platform, whatever display there is or is not.
#pragma once

#include <QApplication>
#include <QPalette>

#include <memory>
#include <vector>

namespace platform {

class HeadlessApplication {
public:
    // Sets Qt up only when the run draws: text alone needs no Qt at all.
    HeadlessApplication(bool draws, int& argc, char** argv);
    ~HeadlessApplication();

    // The colours the window has where no desktop theme chooses them: the
    // offscreen platform's are the same light ones, and like the window's
    // they stay so under another -style, whose own standard palette would
    // not. Only for a line that draws a plot.
    QPalette LightPalette() const;

private:
    std::vector<char*> arguments_;
    int argumentCount_ = 0;
    QtMessageHandler earlierHandler_ = nullptr;
    std::unique_ptr<QApplication> qt_;
};

} // namespace platform
