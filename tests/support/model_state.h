#pragma once

#include "captions_recorder.h"
#include "dct/dct.h"

// A model as the window would leave it after these samples and this count:
// the coefficients computed from the samples.
inline DctModel ModelOf(const dct::SampleBlock& samples, int count = dct::kBlockLength)
{
    DctModel model;
    model.Samples = samples;
    CaptionsRecorder captions;
    ComputeDCT(model, captions);
    model.CoefficientCount = count;
    return model;
}
