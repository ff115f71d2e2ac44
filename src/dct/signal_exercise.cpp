/*
 * Packs a target row and hand-set coefficients into one DctModel, which the other functions read.
 * BuiltRow rebuilds a row from the coefficients, ScoreOf measures it against the samples and
 * BuiltRowAsSamples rounds it, while AnswerOf ignores the coefficients and transforms the target.
 */
#include "dct/signal_exercise.h"

#include "dct/basis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dct {

namespace {

double AsSample(double value)
{
    // NaN would pass through std::round and std::clamp unchanged, so it is caught first.
    if (std::isnan(value))
        return 0.0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Both limits are whole and exact in a double, so clamping keeps the result whole.
    const double sample = std::clamp(std::round(value), lowest, highest);
    // -0.25 rounds to -0, which a sample text would show as "-0".
    return sample == 0.0 ? 0.0 : sample;
}

} // namespace

DctModel ExerciseModel(const SampleBlock& target, const CoefficientBlock& chosen)
{
    DctModel exercise;
    exercise.Samples = target;
    exercise.Coefficients = chosen;
    exercise.CoefficientCount = kBlockLength;
    return exercise;
}

SampleBlock BuiltRow(const DctModel& exercise)
{
    return RebuiltAtSamplePositions(exercise);
}

ExerciseScore ScoreOf(const DctModel& exercise, double threshold)
{
    ReconstructionFigures errors;
    MeasureErrors(BuiltRow(exercise), exercise.Samples, errors);
    ExerciseScore score;
    score.rmsError = errors.rmsError;
    score.largestError = errors.largestError;
    // Strictly below: an error of exactly 2.0 misses a threshold of 2.0.
    score.matched = errors.rmsError < threshold;
    return score;
}

CoefficientBlock AnswerOf(const DctModel& exercise)
{
    return ForwardDCT(exercise.Samples);
}

SampleBlock BuiltRowAsSamples(const DctModel& exercise)
{
    SampleBlock samples = BuiltRow(exercise);
    std::transform(samples.begin(), samples.end(), samples.begin(), AsSample);
    return samples;
}

} // namespace dct
