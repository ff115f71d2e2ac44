// The second window: what each coefficient contributes, the coefficients as
// bars, samples and rebuilt signal as grey pixels, and what the chosen count
// keeps. It only shows the model's state; Refresh after every change.
#pragma once

#include <QWidget>

class QLabel;

namespace platform {
class PaintBox;
} // namespace platform

class BasisWindow : public QWidget {
    Q_OBJECT

public:
    explicit BasisWindow(QWidget* parent = nullptr);

    void Refresh();
    // Beside the given window, or as near it as the screen allows.
    void PlaceBeside(const QWidget& window);

    platform::PaintBox* Rows;
    platform::PaintBox* Bars;
    platform::PaintBox* SampleStrip;
    platform::PaintBox* RebuiltStrip;
    QLabel* Figures;
};
