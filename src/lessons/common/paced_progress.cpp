#include "lessons/common/paced_progress.h"

#include <QProgressBar>

namespace lessons {

namespace {

// Four counts a second still read as movement.
constexpr qint64 kShownEveryMs = 250;

} // namespace

void PacedProgress::Show(int done, int total)
{
    if (bar_.minimum() != 0 || bar_.maximum() != total)
        bar_.setRange(0, total);
    if (shown_.isValid() && shown_.elapsed() < kShownEveryMs)
        return;
    bar_.setValue(done);
    shown_.start();
}

} // namespace lessons
