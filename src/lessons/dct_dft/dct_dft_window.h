// The window that sets the DCT beside the DFT, to show why JPEG chose the
// cosine: both transforms' values on one scale, the row as each sees it
// beyond its ends, the row rebuilt by each from the same N real numbers (N
// the main window's count), and the energy each keeps for N = 1..8. It
// follows the lesson state's row.
#pragma once

#include "dct/dct.h"
#include "plot/transform_bars.h"

#include "lessons/common/lesson_window.h"

namespace platform {
class PaintBox;
class ReadAloudLabel;
} // namespace platform

namespace lessons::dct_dft {

class DctDftWindow : public LessonWindow {
    Q_OBJECT

public:
    DctDftWindow(LessonState& state, QWidget* owner, const QString& title);

protected:
    void Refresh(LessonState::Changes what) override;

private:
    platform::PaintBox* Values;
    platform::PaintBox* Periodic;
    platform::PaintBox* Mirrored;
    platform::PaintBox* Rebuilt;
    platform::PaintBox* Compaction;
    platform::ReadAloudLabel* ValueNumbers;
    platform::ReadAloudLabel* RebuiltErrors;
    platform::ReadAloudLabel* CompactionNumbers;

    static plot::TransformBandNames BandNames();
    void ShowRow();

    const DctModel& model_;
};

} // namespace lessons::dct_dft
