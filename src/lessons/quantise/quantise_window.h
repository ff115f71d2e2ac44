// The lesson "quantise the row as JPEG does": each coefficient divided by a
// step, rounded to a level, and the row rebuilt from the levels times their
// steps. It follows the lesson state's row and changes nothing of it; the
// quantisation it shows is the state's, which only this window writes.
#pragma once

#include "dct/dct.h"
#include "dct/quantisation.h"

#include "lessons/common/lesson_window.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace platform {
class PaintBox;
class ReadAloudLabel;
} // namespace platform

namespace lessons::quantise {

class QuantiseWindow : public LessonWindow {
    Q_OBJECT

public:
    // The rows of Mode, in order.
    enum ModeIndex { kOff = 0, kQuality = 1, kStep = 2 };
    // The table's columns.
    enum Column { kCoefficientColumn = 0, kStepColumn, kRowStepColumn, kLevelColumn, kDequantisedColumn, kColumns };

    // Opens with the state's quantisation in its controls.
    QuantiseWindow(LessonState& state, QWidget* owner, const QString& title);

    // Puts the setting into the controls, as if chosen there.
    void SetQuantisation(const dct::Quantisation& quantisation);
    const dct::Quantisation& CurrentQuantisation() const { return State().RowQuantisation(); }

protected:
    void Refresh(LessonState::Changes what) override;

private:
    QComboBox* Mode;
    QSpinBox* Quality;
    QLineEdit* Step;
    // Says why the step's text was not taken; hidden while it is a step.
    platform::ReadAloudLabel* StepRefusal;
    QTableWidget* Table;
    // How the row's step comes from the table's, and what a level and a
    // dequantised value are made of.
    platform::ReadAloudLabel* StepLegend;
    platform::PaintBox* Plot;
    // The plot's lines, as many as it draws.
    QWidget* ExactLegend;
    QWidget* QuantisedLegend;
    QWidget* PlainLegend;
    platform::ReadAloudLabel* Figures;

    // The quantisation chosen in the controls, for the state and every window.
    void Take(const dct::Quantisation& quantisation);
    void ModeChosen(int index);
    void QualityChanged(int quality);
    void StepEdited(const QString& text);
    void Show();
    void ShowTable(const std::optional<dct::QuantisedRow>& row);
    void ShowLegend(const std::optional<dct::QuantisedRow>& row);

    const DctModel& model_;
    // The step last accepted, kept while a refused text stands in the field.
    double step_ = 16.0;
    // While the controls' choice goes to the state, it needs no putting back.
    bool taking_ = false;
};

} // namespace lessons::quantise
