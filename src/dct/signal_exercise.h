// The exercise "build the signal": the student is given a target row and sets
// the eight coefficients by hand until their weighted basis functions add up
// to it. The exercise is a DctModel whose Samples are the target and whose
// Coefficients are the student's, all eight of them used.
#pragma once

#include "dct/dct.h"

#include <array>

namespace dct {

// The RMS errors the student may ask to come under, smallest first.
inline constexpr std::array<double, 5> kMatchThresholds{0.5, 1.0, 2.0, 5.0, 10.0};
inline constexpr double kDefaultMatchThreshold = 2.0;

struct ExerciseScore {
    // Of the built row against the target, at the eight whole positions.
    double rmsError = 0.0;
    double largestError = 0.0;
    // The RMS error is below the threshold.
    bool matched = false;
};

DctModel ExerciseModel(const SampleBlock& target, const CoefficientBlock& chosen);

// EvaluateIDCT of the student's coefficients at the positions 0 to 7.
SampleBlock BuiltRow(const DctModel& exercise);

ExerciseScore ScoreOf(const DctModel& exercise, double threshold = kDefaultMatchThreshold);

// The coefficients that build the target exactly: its own DCT.
CoefficientBlock AnswerOf(const DctModel& exercise);

// The built row as a row of samples could hold it: each value rounded to the
// nearest whole number, halves away from zero, and kept within the signed
// 32-bit range. A position where the row is not a number at all (only
// absurdly large coefficients of both signs lead there) becomes 0.
SampleBlock BuiltRowAsSamples(const DctModel& exercise);

} // namespace dct
