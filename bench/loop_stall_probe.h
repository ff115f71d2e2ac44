// The longest time a Qt event loop went without a turn: a zero timer runs
// at every turn, so the gap between two of its calls is the longest anything
// kept the loop. Started just before the loop runs.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

class LoopStallProbe {
public:
    LoopStallProbe()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, double(now - last_) / 1e6);
            last_ = now;
        });
    }

    void Start()
    {
        clock_.start();
        last_ = clock_.nsecsElapsed();
        timer_.start();
    }

    // Over every start so far.
    double LongestMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    double longest_ = 0.0;
};
