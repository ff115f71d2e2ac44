/*
 * Holds the shared state and collects its changes. Each setter stores its value and marks a flag
 * in pending_, and SayChanged sends the gathered flags in one signal. OfferSamples bypasses this:
 * it signals at once and leaves the model untouched.
 */
#include "lessons/common/lesson_state.h"

#include <utility>

namespace lessons {

LessonState::LessonState(QObject* parent) : QObject(parent) {}

bool LessonState::RowChanged(Changes what)
{
    return what.testFlag(Change::Samples) || what.testFlag(Change::Count) || what.testFlag(Change::ShowAll);
}

void LessonState::SetSample(std::size_t index, double value)
{
    // at throws on an index out of range, before a change is marked.
    model_.Samples.at(index) = value;
    pending_ |= Change::Samples;
}

void LessonState::SetCoefficientCount(int count)
{
    model_.CoefficientCount = count;
    pending_ |= Change::Count;
}

void LessonState::SetShowAll(bool showAll)
{
    showAll_ = showAll;
    pending_ |= Change::ShowAll;
}

void LessonState::ComputeCoefficients(dct::CoefficientCaptions& captions)
{
    ComputeDCT(model_, captions);
    // Coefficients have no flag of their own; they are reported as Samples.
    pending_ |= Change::Samples;
}

void LessonState::SetQuantisation(const dct::Quantisation& quantisation)
{
    quantisation_ = quantisation;
    pending_ |= Change::Quantised;
}

void LessonState::SetStudied(StudiedPicture studied)
{
    studied_ = std::move(studied);
    pending_ |= Change::Studied;
}

void LessonState::SetColour(std::optional<block::ChromaSampling> colour)
{
    colour_ = colour;
    pending_ |= Change::Colour;
}

void LessonState::OfferSamples(const dct::SampleBlock& samples)
{
    emit SamplesOffered(samples);
}

void LessonState::SayChanged()
{
    const Changes what = pending_;
    // Cleared before the signal, so a write made by a receiver is kept for the next call.
    pending_ = {};
    if (what)
        emit Changed(what);
}

} // namespace lessons
