// A progress bar that follows a worker at a pace the eye can read: a new
// count is shown at most every few hundred milliseconds. A pass over a large
// picture reports its rows hundreds of times a second while a slider moves,
// and every paint of the bar (its style draws it with Qt's threaded raster)
// is time the window's thread waits.
#pragma once

#include <QElapsedTimer>

class QProgressBar;

namespace lessons {

class PacedProgress {
public:
    explicit PacedProgress(QProgressBar& bar) : bar_(bar) {}

    // done of total; the range at once when it changes, the count at the
    // pace.
    void Show(int done, int total);

private:
    QProgressBar& bar_;
    QElapsedTimer shown_;
};

} // namespace lessons
