// The lesson "quantise the row as JPEG does": each coefficient divided by a
// step, rounded to a level, and the row rebuilt from the levels times their
// steps. It follows the model it is given, which must outlive it, and changes
// nothing of it: Refresh after every change of the model.
#pragma once

#include "dct/dct.h"
#include "dct/quantisation.h"

#include "lessons/common/extra_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace platform {
class PaintBox;
} // namespace platform

class QuantiseWindow : public ExtraWindow {
    Q_OBJECT

public:
    // The rows of Mode, in order.
    enum ModeIndex { kOff = 0, kQuality = 1, kStep = 2 };
    // The table's columns.
    enum Column { kCoefficientColumn = 0, kStepColumn, kLevelColumn, kDequantisedColumn };

    QuantiseWindow(const DctModel& model, QWidget* parent);

    // showAll as the main window's "Show All" stands.
    void Refresh(bool showAll);

    // Puts the setting into the controls, as if chosen there.
    void SetQuantisation(const Quantisation& quantisation);
    const Quantisation& CurrentQuantisation() const { return quantisation_; }

    QComboBox* Mode;
    QSpinBox* Quality;
    QLineEdit* Step;
    // Says why the step's text was not taken; hidden while it is a step.
    QLabel* StepRefusal;
    QTableWidget* Table;
    platform::PaintBox* Plot;
    QLabel* Figures;

private:
    void ModeChosen(int index);
    void QualityChanged(int quality);
    void StepEdited(const QString& text);
    void Show();
    void ShowTable(const std::optional<QuantisedRow>& row);

    const DctModel& model_;
    Quantisation quantisation_;
    // The step last accepted, kept while a refused text stands in the field.
    double step_ = 16.0;
    bool showAll_ = false;
};
