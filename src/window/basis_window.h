// The second window: what each coefficient contributes, the coefficients as
// bars, samples and rebuilt signal as grey pixels, and what the chosen count
// keeps. It only shows the state of the model it is given, which must outlive
// it; Refresh after every change, with the figures' text as the count field
// shows it.
#pragma once

#include "dct/dct.h"

#include "window/extra_window.h"

class QLabel;

namespace platform {
class PaintBox;
} // namespace platform

class BasisWindow : public ExtraWindow {
    Q_OBJECT

public:
    BasisWindow(const DctModel& model, QWidget* parent);

    void Refresh(const QString& figures);

    platform::PaintBox* Rows;
    platform::PaintBox* Bars;
    platform::PaintBox* SampleStrip;
    platform::PaintBox* RebuiltStrip;
    QLabel* Figures;
};
