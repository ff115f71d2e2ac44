// The exercise "Build the Signal": a target row in grey, and eight controls,
// one per coefficient, whose weighted basis functions add up to the black
// curve over it. The student may ask for the answer, or offer the built row
// to the main window, which this window never writes itself.
#pragma once

#include "dct/dct.h"

#include "lessons/common/lesson_window.h"

#include <QStringList>

#include <array>
#include <optional>
#include <random>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QPushButton;
class QSlider;

namespace platform {
class PaintBox;
class ReadAloudLabel;
} // namespace platform

namespace lessons::build_signal {

class BuildSignalWindow : public LessonWindow {
    Q_OBJECT

public:
    BuildSignalWindow(LessonState& state, QWidget* owner, const QString& title);

    // Target, the chosen coefficients and the score, as drawn.
    const DctModel& Exercise() const { return exercise_; }

    // The entries of Target after the examples.
    int RandomTargetIndex() const;
    int MainSamplesTargetIndex() const;

    int TargetIndex() const;
    // The target at index, as if chosen in the list; a random row is row
    // when one is given, a row drawn afresh otherwise.
    void ChooseTarget(int index, const std::optional<dct::SampleBlock>& row = std::nullopt);

protected:
    // The main window's samples changed: a target taken from them follows.
    void Refresh(LessonState::Changes what) override;

private:
    QComboBox* Target;
    std::array<QDoubleSpinBox*, dct::kBlockLength> Coefficients{};
    std::array<QSlider*, dct::kBlockLength> Sliders{};
    QComboBox* Threshold;
    platform::PaintBox* Plot;
    platform::ReadAloudLabel* Figures;
    platform::ReadAloudLabel* Verdict;
    QPushButton* ShowAnswer;
    QPushButton* UseAsSamples;

    void BuildCoefficientRow(int k, QGridLayout& grid);
    void TargetChosen(int index);
    void CoefficientChanged(int k, double value);
    void PutAnswer();
    // Shows the chosen coefficients in their controls without taking them back.
    void ShowChosen();
    void Score();

    const DctModel& mainModel_;
    DctModel exercise_;
    std::mt19937 random_{std::random_device{}()};
};

} // namespace lessons::build_signal
