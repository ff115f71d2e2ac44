/*
 * Copies the start values that were given into the model, keeps its others, and then recomputes
 * the coefficients.
 */
#include "options/start_state.h"

#include <algorithm>

namespace options {

void ApplyToModel(const StartState& start, DctModel& model, dct::CoefficientCaptions& captions)
{
    if (start.samples)
        std::copy(start.samples->begin(), start.samples->end(), model.Samples.begin());
    if (start.count)
        model.CoefficientCount = *start.count;
    ComputeDCT(model, captions);
}

} // namespace options
