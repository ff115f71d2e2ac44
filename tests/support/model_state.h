#pragma once

#include "captions_recorder.h"
#include "dct.h"

#include <array>

// Puts samples and count into the model as the window would leave them:
// the coefficients recomputed from the samples.
inline void LoadSamples(const std::array<double, kBlockLength>& samples, int count = kBlockLength)
{
    Samples = samples;
    CaptionsRecorder captions;
    ComputeDCT(captions);
    CoefficientCount = count;
}

// Gives the model its start-up state now and again when the object goes, so
// no test sees another's samples.
class FreshModel {
public:
    FreshModel() { ResetDctState(); }
    ~FreshModel() { ResetDctState(); }
    FreshModel(const FreshModel&) = delete;
    FreshModel& operator=(const FreshModel&) = delete;
};
