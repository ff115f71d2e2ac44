// Model state for the plot tests: every test starts from the program's own
// start-up state, in which the coefficients already match the zero samples.
#pragma once

#include "dct.h"
#include "plot.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

class IgnoredCaptions final : public CoefficientCaptions {
public:
    void SetCoefficientCaption(int, const std::string&) override {}
};

class PlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDctState();
        SetSamples(Samples);
    }
    void TearDown() override { ResetDctState(); }

    static void SetSamples(const std::array<double, kBlockLength>& samples)
    {
        Samples = samples;
        IgnoredCaptions captions;
        ComputeDCT(captions);
    }

    static RecordingCanvas Paint(int width, int height, bool showAll)
    {
        RecordingCanvas canvas;
        DrawPlot(canvas, width, height, showAll);
        return canvas;
    }
};

// The paint box size of the window as designed.
inline constexpr int kDesignWidth = 427;
inline constexpr int kDesignHeight = 244;
