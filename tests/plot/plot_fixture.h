// Model state for the plot tests: every test starts from the program's own
// start-up state, in which the coefficients already match the zero samples.
#pragma once

#include "dct/dct.h"
#include "model_state.h"
#include "plot/plot.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

class PlotTest : public ::testing::Test {
protected:
    // Keeps the count as it stands.
    void SetSamples(const dct::SampleBlock& samples) { model_ = ModelOf(samples, model_.CoefficientCount); }

    RecordingCanvas Paint(int width, int height, bool showAll) const
    {
        RecordingCanvas canvas;
        plot::DrawPlot(canvas, width, height, model_, showAll);
        return canvas;
    }

    DctModel model_ = ModelOf({});
};

// The paint box size of the window as designed.
inline constexpr int kDesignWidth = 427;
inline constexpr int kDesignHeight = 244;
