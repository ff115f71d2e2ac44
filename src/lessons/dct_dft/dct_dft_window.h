// The window that sets the DCT beside the DFT, to show why JPEG chose the
// cosine: both transforms' values on one scale, the row as each sees it
// beyond its ends, the row rebuilt by each from the same N real numbers (N
// the main window's count), and the energy each keeps for N = 1..8. It only
// shows the model it is given, which must outlive it; Refresh after every
// change.
#pragma once

#include "dct/dct.h"
#include "plot/transform_bars.h"

#include "lessons/common/extra_window.h"

class QLabel;

namespace platform {
class PaintBox;
} // namespace platform

class DctDftWindow : public ExtraWindow {
    Q_OBJECT

public:
    DctDftWindow(const DctModel& model, QWidget* parent);

    void Refresh();

    platform::PaintBox* Values;
    platform::PaintBox* Periodic;
    platform::PaintBox* Mirrored;
    platform::PaintBox* Rebuilt;
    platform::PaintBox* Compaction;
    QLabel* ValueNumbers;
    QLabel* RebuiltErrors;
    QLabel* CompactionNumbers;

private:
    static TransformBandNames BandNames();

    const DctModel& model_;
};
