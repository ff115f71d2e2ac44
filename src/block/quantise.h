// Coefficients divided by their steps into whole-number levels, and back.
#pragma once

#include "block/block_types.h"

namespace block {

inline constexpr int kLowestStep = 1;
inline constexpr int kHighestStep = 255;

// How far a computed quotient may lie from the exact one. The computed
// coefficient (v, u) is within 2 (d + 10u) w_v w_u S of the true one, with
// S the sum of |p - 128| over the block, u = 2^-53 the unit roundoff and
// d <= 2^-48 the cosines' distance from the true ones: each pass carries d,
// a rounding of the weight, and its own products and sums. As w_v w_u <= 1/4
// and S <= 64 * 128, the quotient with its own rounding is within
// 22u S / step < 2^-48 S / step <= 2^-35 / step, so within 2^-35 at any
// step, a bound that costs no division.
inline constexpr double kQuotientBound = 0x1p-35;

// Throws std::invalid_argument unless every step is within 1..255, the steps
// a baseline file can carry.
void CheckSteps(const StepTable& steps);

// Each coefficient of the pixels' transform over its step, rounded to the
// nearest whole number with halves away from zero, as exact arithmetic
// rounds it: a quotient computed too close to a half to tell its side is
// decided exactly. Throws std::invalid_argument for a step outside 1..255.
LevelGrid Quantise(const PixelBlock& pixels, const StepTable& steps);

// The level of one cell from its computed quotient, coefficient over step:
// the quotient rounded where it lies farther than kQuotientBound from a
// half, decided in exact arithmetic where it does not. The step is not
// checked.
int LevelOf(const PixelBlock& pixels, std::size_t cell, int step, double quotient);

// Each level times its step: the coefficients a decoder works with.
CoefficientGrid Dequantise(const LevelGrid& levels, const StepTable& steps);

} // namespace block
