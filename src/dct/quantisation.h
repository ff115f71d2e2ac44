// What JPEG throws away of a row: each coefficient divided by a step, rounded
// to a whole level, and only the levels kept. The rebuilt row then comes from
// the levels times their steps.
#pragma once

#include "dct/dct.h"

#include <array>
#include <optional>
#include <variant>

namespace dct {

// The row as computed, untouched.
struct NoQuantisation {};

// The row stands for a block of eight equal rows. That block's coefficients
// are sqrt(8) times the row's in its first row and zero elsewhere, and they
// are divided by the first row of JPEG's luminance table at this quality,
// 1 to 100 (a quality outside is taken as the nearest end).
struct QualityQuantisation {
    int quality = 50;
};

// The row's own coefficients, all divided by one step above 0, as ParseStep
// accepts it.
struct StepQuantisation {
    double step = 1.0;
};

// Off by default.
using Quantisation = std::variant<NoQuantisation, QualityQuantisation, StepQuantisation>;

using LevelBlock = std::array<double, kBlockLength>;
using StepBlock = std::array<double, kBlockLength>;

struct QuantisedRow {
    // The coefficients that were divided, as the row has them.
    CoefficientBlock coefficients{};
    // What coefficient k was divided by: the table's step at a quality (it
    // divides sqrt(8) times the coefficient), or the one step.
    StepBlock steps{};
    // What the row's own coefficient k is in effect divided by, so that the
    // level is the coefficient over it, rounded: the table's step over
    // sqrt(8) at a quality, the one step otherwise.
    StepBlock rowSteps{};
    // Whole numbers, held as doubles: a tiny step takes them past any integer
    // type. A zero level is always +0.
    LevelBlock levels{};
    // Whether the steps divided sqrt(8) times the coefficients, as at a
    // quality, rather than the coefficients themselves.
    bool perBlock = false;
    // Each level times its step, back on the scale of the row's coefficients.
    // +0 wherever the level is zero.
    CoefficientBlock dequantised{};
};

// The model's samples transformed and quantised; its own Coefficients are not
// read. Each level is the exact quotient rounded, halves away from zero,
// when the samples are whole numbers (as every field and option gives them):
// a quotient computed close enough to a half to lie on the wrong side of it
// is decided in exact arithmetic. Other samples keep the double's rounding.
QuantisedRow QuantiseRow(const DctModel& model, QualityQuantisation quality);
QuantisedRow QuantiseRow(const DctModel& model, StepQuantisation step);

// None when the quantisation is off.
std::optional<QuantisedRow> QuantiseRow(const DctModel& model, const Quantisation& quantisation);

// The model with its Coefficients replaced by the row's dequantised values;
// samples and count as they were, so EvaluateIDCT over it rebuilds from the
// first CoefficientCount dequantised coefficients.
DctModel WithDequantised(const DctModel& model, const QuantisedRow& row);

// The model's samples quantised and their dequantised coefficients put
// back; an unchanged copy when the quantisation is off.
DctModel QuantisedModel(const DctModel& model, const Quantisation& quantisation);

} // namespace dct
