// What the lessons share: the main window's model (its samples, their
// coefficients and the count used), whether "Show All" is ticked, and the
// quantisation of the row. The form's handlers are the only writers of the
// model, as they always were; the Quantise lesson writes the quantisation.
// Writes are gathered and said once, in Changed, when the writer is done, so
// every window that follows the state updates once per event.
#pragma once

#include "dct/dct.h"
#include "dct/quantisation.h"

#include <QFlags>
#include <QObject>

#include <cstddef>

class TForm1;

namespace lessons {

class LessonState : public QObject {
    Q_OBJECT

public:
    enum class Change : unsigned {
        Samples = 1u << 0,      // and so the coefficients
        Count = 1u << 1,        // CoefficientCount
        ShowAll = 1u << 2,      // "Show All"
        Quantised = 1u << 3,    // the row's quantisation
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit LessonState(QObject* parent = nullptr);

    // Whether what reaches the row the main window shows: its samples, its
    // count or "Show All".
    static bool RowChanged(Changes what);

    const DctModel& Model() const { return model_; }
    bool ShowAll() const { return showAll_; }
    const dct::Quantisation& RowQuantisation() const { return quantisation_; }

    void SetQuantisation(const dct::Quantisation& quantisation);

    // A lesson's row for the main window, which takes it as if typed.
    void OfferSamples(const dct::SampleBlock& samples);

    // Says Changed with everything written since it was last said; nothing
    // when nothing was written. A value written again counts as a change:
    // the windows are brought up to date as often as the plot is repainted.
    void SayChanged();

signals:
    void Changed(LessonState::Changes what);
    void SamplesOffered(const dct::SampleBlock& samples);

private:
    // The model's writers, the form's handlers.
    friend class ::TForm1;
    void SetSample(std::size_t index, double value);
    void SetCoefficientCount(int count);
    void SetShowAll(bool showAll);
    // ComputeDCT over the model, writing the form's captions.
    void ComputeCoefficients(dct::CoefficientCaptions& captions);

    DctModel model_;
    bool showAll_ = false;
    dct::Quantisation quantisation_;
    Changes pending_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LessonState::Changes)

} // namespace lessons
