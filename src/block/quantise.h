// Coefficients divided by their steps into whole-number levels, and back.
#pragma once

#include "block/block_types.h"

inline constexpr int kLowestStep = 1;
inline constexpr int kHighestStep = 255;

// Throws std::invalid_argument unless every step is within 1..255, the steps
// a baseline file can carry.
void CheckSteps(const StepTable& steps);

// Each coefficient over its step, rounded to the nearest whole number with
// halves away from zero. Throws std::invalid_argument for a step outside
// 1..255 and std::out_of_range for a quotient that is not a finite number
// an int holds (which no block of 8-bit pixels comes near).
LevelGrid Quantise(const CoefficientGrid& coefficients, const StepTable& steps);

// Each level times its step: the coefficients a decoder works with.
CoefficientGrid Dequantise(const LevelGrid& levels, const StepTable& steps);
