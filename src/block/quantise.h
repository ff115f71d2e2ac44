// Coefficients divided by their steps into whole-number levels, and back.
#pragma once

#include "block/block_types.h"

namespace block {

inline constexpr int kLowestStep = 1;
inline constexpr int kHighestStep = 255;

// Throws std::invalid_argument unless every step is within 1..255, the steps
// a baseline file can carry.
void CheckSteps(const StepTable& steps);

// Each coefficient of the pixels' transform over its step, rounded to the
// nearest whole number with halves away from zero, as exact arithmetic
// rounds it: a quotient computed too close to a half to tell its side is
// decided exactly. Throws std::invalid_argument for a step outside 1..255.
LevelGrid Quantise(const PixelBlock& pixels, const StepTable& steps);

// Each level times its step: the coefficients a decoder works with.
CoefficientGrid Dequantise(const LevelGrid& levels, const StepTable& steps);

} // namespace block
