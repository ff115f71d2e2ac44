// What the window, or a run without it, starts from instead of the usual
// zero samples and all eight coefficients.
#pragma once

#include "dct/dct.h"
#include "dct/quantisation.h"

#include <array>
#include <cstdint>
#include <optional>

namespace options {

struct StartState {
    std::optional<std::array<std::int32_t, dct::kBlockLength>> samples;
    std::optional<int> count;
    bool showAll = false;
    // The window opens the Quantise lesson with it; the outputs show the row
    // rebuilt from the dequantised coefficients.
    dct::Quantisation quantisation;
};

// Stores the samples and the count in model, then recomputes the
// coefficients into captions, as the window does when its fields change.
void ApplyToModel(const StartState& start, DctModel& model, dct::CoefficientCaptions& captions);

} // namespace options
