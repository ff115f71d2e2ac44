// Model state for the plot tests: every test starts from the program's own
// start-up state, in which the coefficients already match the zero samples.
#pragma once

#include "dct.h"
#include "model_state.h"
#include "plot.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

class PlotTest : public ::testing::Test {
protected:
    void SetUp() override { SetSamples(Samples); }

    // Keeps the count as it stands.
    static void SetSamples(const std::array<double, kBlockLength>& samples) { LoadSamples(samples, CoefficientCount); }

    static RecordingCanvas Paint(int width, int height, bool showAll)
    {
        RecordingCanvas canvas;
        DrawPlot(canvas, width, height, showAll);
        return canvas;
    }

private:
    FreshModel model_;
};

// The paint box size of the window as designed.
inline constexpr int kDesignWidth = 427;
inline constexpr int kDesignHeight = 244;
