/*
 * Overwrites only the samples and count that were given, then calls ComputeDCT once they are set.
 */
#include "start_state.h"

void ApplyToModel(const StartState& start, CoefficientCaptions& captions)
{
    if (start.samples) {
        for (std::size_t k = 0; k < Samples.size(); ++k)
            Samples[k] = (*start.samples)[k];
    }
    if (start.count)
        CoefficientCount = *start.count;
    ComputeDCT(captions);
}
