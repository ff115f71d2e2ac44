/*
 * Runs the exercise on a single model, exercise_, which holds both the target samples and the
 * chosen coefficients. Choosing a target replaces the samples and keeps the coefficients, while a
 * spin box changes one coefficient. A slider does not write the model itself: it sets its spin
 * box, whose change then reaches the model. Each of these changes ends in Score, which works out
 * the errors afresh, rewrites the two texts and has the plot redrawn.
 */
#include "lessons/build_signal/build_signal_window.h"

#include "dct/example_signals.h"
#include "lessons/common/example_names.h"
#include "lessons/common/figure_text.h"
#include "lessons/common/legend.h"
#include "dct/signal_exercise.h"
#include "platform/paint_box.h"
#include "platform/read_aloud_label.h"
#include "plot/exercise_plot.h"
#include "plot/plot_parts.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstddef>

using plot::DrawExercisePlot;

using drawing::Canvas;

namespace lessons::build_signal {

using platform::PaintBox;

namespace {

constexpr int kGap = 8;
constexpr int kDecimals = 2;
// Wide enough for any coefficient of samples 0 to 255 (|C0| reaches 362).
constexpr int kSliderReach = 400;
// The spin boxes take what the sample fields can lead to; the sliders only
// the usual range, and rest at their end beyond it.
constexpr double kSpinReach = 1e10;

// The target list holds the named shapes first, then the cosines, then the random row and the main
// window's samples. With five shapes the first cosine stands at index 5. The index functions and
// TargetChosen rely on this order.
constexpr int kShapeCount = static_cast<int>(std::size(kNamedExamples));
constexpr int kCosineCount = dct::kHighestCosineFrequency - dct::kLowestCosineFrequency + 1;
constexpr int kDefaultTarget = 1; // the ramp: several coefficients to find

// Clamps before rounding, so that a box value as large as 1e10 does not reach the conversion to
// int: 361.8 gives 362, and 1e10 gives 400.
int SliderPosition(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, -double{kSliderReach}, double{kSliderReach})));
}

} // namespace

// mainModel_ is a reference into the lesson state, so a target taken from the main window reads
// the samples as they stand at that moment. The state must outlive this window.
BuildSignalWindow::BuildSignalWindow(LessonState& state, QWidget* owner, const QString& title)
    : LessonWindow(state, owner, title), mainModel_(state.Model())
{
    setObjectName("BuildSignalWindow");
    resize(560, 680);

    Target = new QComboBox(this);
    Target->setAccessibleName(tr("Target"));
    for (const NamedExample& example : kNamedExamples)
        Target->addItem(PlainName(example));
    for (int k = dct::kLowestCosineFrequency; k <= dct::kHighestCosineFrequency; ++k)
        Target->addItem(tr("Cosine k = %1").arg(k));
    Target->addItem(tr("A random row"));
    Target->addItem(tr("The main window's samples"));

    // The painter reads exercise_ each time it runs, so after a change of the model Invalidate is
    // enough.
    Plot = new PaintBox(
        this, [this](Canvas& canvas, int width, int height) { DrawExercisePlot(canvas, width, height, exercise_); });
    Plot->setAccessibleName(tr("Target and built signal"));
    Plot->setAccessibleDescription(
        tr("The target row, its dots joined by a faint line, and over it the sum of the weighted basis functions."));
    Plot->setMinimumSize(280, 200);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    for (int k = 0; k < dct::kBlockLength; ++k)
        BuildCoefficientRow(k, *grid);

    Threshold = new QComboBox(this);
    Threshold->setAccessibleName(tr("Match when the RMS error is under"));
    for (const double threshold : dct::kMatchThresholds)
        Threshold->addItem(FixedText(threshold, 1), threshold);
    Threshold->setCurrentIndex(static_cast<int>(
        std::find(dct::kMatchThresholds.begin(), dct::kMatchThresholds.end(), dct::kDefaultMatchThreshold) -
        dct::kMatchThresholds.begin()));

    Figures = new platform::ReadAloudLabel(tr("Errors"), this);
    Verdict = new platform::ReadAloudLabel(tr("Verdict"), this);
    ShowAnswer = new QPushButton(tr("Show the &answer"), this);
    UseAsSamples = new QPushButton(tr("&Use as samples"), this);

    auto* top = new QHBoxLayout;
    auto* targetLabel = new QLabel(tr("&Target:"), this);
    targetLabel->setBuddy(Target);
    top->addWidget(targetLabel);
    top->addWidget(Target, 1);

    auto* thresholdRow = new QHBoxLayout;
    auto* thresholdLabel = new QLabel(tr("&Match when the RMS error is under:"), this);
    thresholdLabel->setBuddy(Threshold);
    thresholdRow->addWidget(thresholdLabel);
    thresholdRow->addWidget(Threshold);
    thresholdRow->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ShowAnswer);
    buttons->addWidget(UseAsSamples);
    buttons->addStretch(1);

    auto* layout = ContentLayout<QVBoxLayout>();
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    layout->addLayout(top);
    layout->addWidget(Plot, 1);
    layout->addLayout(LegendRow({LegendItem(this, {plot::kTargetRow, tr("target")}),
                                 LegendItem(this, {plot::kRebuiltRow, tr("built row, the curve")}),
                                 LegendItem(this, {plot::kZeroLine, tr("zero axis, straight across")})}));
    layout->addLayout(grid);
    layout->addLayout(thresholdRow);
    layout->addWidget(Figures);
    layout->addWidget(Verdict);
    layout->addLayout(buttons);

    // activated comes only from the user's choice, not from setCurrentIndex, so code that sets the
    // index must call TargetChosen itself, as the end of this constructor and ChooseTarget do.
    connect(Target, &QComboBox::activated, this, &BuildSignalWindow::TargetChosen);
    connect(Threshold, &QComboBox::currentIndexChanged, this, [this] { Score(); });
    connect(ShowAnswer, &QPushButton::clicked, this, &BuildSignalWindow::PutAnswer);
    connect(UseAsSamples, &QPushButton::clicked, this,
            [this] { State().OfferSamples(dct::BuiltRowAsSamples(exercise_)); });

    Name({{Target, "Target"}, {Threshold, "Threshold"}, {Plot, "Plot"}, {Figures, "Figures"}, {Verdict, "Verdict"},
          {ShowAnswer, "ShowAnswer"}, {UseAsSamples, "UseAsSamples"}});
    NameRow(Coefficients, "Coefficient");
    NameRow(Sliders, "Slider");

    // Left to the end, since TargetChosen goes on to Score, which needs the threshold, both texts
    // and the plot to exist.
    Target->setCurrentIndex(kDefaultTarget);
    TargetChosen(kDefaultTarget);
}

void BuildSignalWindow::BuildCoefficientRow(int k, QGridLayout& grid)
{
    const std::size_t index = static_cast<std::size_t>(k);
    auto* spin = new QDoubleSpinBox(this);
    spin->setRange(-kSpinReach, kSpinReach);
    spin->setDecimals(kDecimals);
    spin->setSingleStep(1.0);
    spin->setAccessibleName(tr("Coefficient %1").arg(k));
    // The range's width would otherwise size the box.
    spin->setMinimumWidth(spin->fontMetrics().horizontalAdvance("-0000.00") + 40);
    spin->setMaximumWidth(spin->minimumWidth());
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(-kSliderReach, kSliderReach);
    slider->setPageStep(10);
    slider->setAccessibleName(tr("Coefficient %1 slider").arg(k));
    auto* label = new QLabel(tr("C%1:").arg(k), this);
    label->setBuddy(spin);

    grid.addWidget(label, k, 0);
    grid.addWidget(spin, k, 1);
    grid.addWidget(slider, k, 2);
    Coefficients[index] = spin;
    Sliders[index] = slider;

    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, k](double value) { CoefficientChanged(k, value); });
    connect(slider, &QSlider::valueChanged, this, [spin](int position) {
        // Only a move of the slider itself sets the box: a value beyond its
        // reach stays as typed while the slider rests at its end.
        if (SliderPosition(spin->value()) != position)
            spin->setValue(position);
    });
}

int BuildSignalWindow::RandomTargetIndex() const
{
    return kShapeCount + kCosineCount;
}

int BuildSignalWindow::MainSamplesTargetIndex() const
{
    return RandomTargetIndex() + 1;
}

int BuildSignalWindow::TargetIndex() const
{
    return Target->currentIndex();
}

// TargetChosen draws a random row even when one is given, so random_ moves on either way; the
// given row then replaces the drawn one. For other indices row is ignored.
void BuildSignalWindow::ChooseTarget(int index, const std::optional<dct::SampleBlock>& row)
{
    Target->setCurrentIndex(index);
    TargetChosen(index);
    if (index == RandomTargetIndex() && row) {
        exercise_ = dct::ExerciseModel(*row, exercise_.Coefficients);
        Score();
    }
}

void BuildSignalWindow::Refresh(LessonState::Changes what)
{
    // A changed count or "Show All" passes RowChanged too, and then merely loads the samples
    // again; the student's coefficients stay.
    if (LessonState::RowChanged(what) && Target->currentIndex() == MainSamplesTargetIndex())
        TargetChosen(MainSamplesTargetIndex());
}

// The ranges are tested in list order, so each branch relies on the earlier ones having failed.
// With five shapes, index 5 gives 5 - 5 = 0 steps above the lowest cosine frequency.
void BuildSignalWindow::TargetChosen(int index)
{
    if (index < kShapeCount)
        exercise_.Samples = dct::ExampleSamples(kNamedExamples[index].shape);
    else if (index < RandomTargetIndex())
        exercise_.Samples = dct::CosineSamples(index - kShapeCount + dct::kLowestCosineFrequency);
    else if (index == RandomTargetIndex())
        exercise_.Samples = dct::RandomSamples(random_);
    else
        exercise_.Samples = mainModel_.Samples;
    // The model is rebuilt from the new samples and the coefficients already chosen, so a new
    // target does not reset the controls.
    exercise_ = dct::ExerciseModel(exercise_.Samples, exercise_.Coefficients);
    Score();
}

void BuildSignalWindow::CoefficientChanged(int k, double value)
{
    const std::size_t index = static_cast<std::size_t>(k);
    exercise_.Coefficients[index] = value;
    const QSignalBlocker blocker(Sliders[index]);
    Sliders[index]->setValue(SliderPosition(value));
    Score();
}

void BuildSignalWindow::PutAnswer()
{
    // Kept exactly: the boxes show them to two decimals only.
    exercise_.Coefficients = dct::AnswerOf(exercise_);
    ShowChosen();
    Score();
}

// Both controls are silenced while they are set. Otherwise an answer of 12.3456 would be shown as
// 12.35, and the box would report that rounded number to CoefficientChanged, which would overwrite
// the exact one. Scoring is left to the caller.
void BuildSignalWindow::ShowChosen()
{
    for (std::size_t k = 0; k < Coefficients.size(); ++k) {
        const QSignalBlocker spinBlocker(Coefficients[k]);
        const QSignalBlocker sliderBlocker(Sliders[k]);
        Coefficients[k]->setValue(exercise_.Coefficients[k]);
        Sliders[k]->setValue(SliderPosition(exercise_.Coefficients[k]));
    }
}

void BuildSignalWindow::Score()
{
    const double threshold = Threshold->currentData().toDouble();
    const dct::ExerciseScore score = dct::ScoreOf(exercise_, threshold);
    Figures->Show(tr("RMS error: %1\nLargest error: %2").arg(FixedText(score.rmsError), FixedText(score.largestError)));
    // How close, not only whether: the student hears the error fall.
    const QString rms = FixedText(score.rmsError);
    Verdict->Show(score.matched ? tr("Matched: the RMS error %1 is under %2.").arg(rms, FixedText(threshold, 1))
                                : tr("Not yet: the RMS error is %1; bring it under %2.").arg(rms, FixedText(threshold, 1)));
    Plot->Invalidate();
}

} // namespace lessons::build_signal
