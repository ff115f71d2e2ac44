// What the plot tells about the point under the pointer: the sample of a dot
// there, or else the position and the rebuilt signal at it.
#pragma once

#include "dct/dct.h"
#include "plot/plot_geometry.h"

#include <string>

namespace plot {

struct PlotHint {
    enum class Kind { None, Sample, Rebuilt };
    Kind kind = Kind::None;
    // With Sample: the sample's number as its field counts, 1 to 8.
    int sampleNumber = 0;
    // With Rebuilt: the position to one decimal, as "2.3".
    std::string position;
    // The sample as typed, or the rebuilt value with four decimals.
    std::string value;
};

// The hint at pixel (x, y), from the model's samples and coefficients.
// Between the dots it reads the position to the nearest tenth, and the
// rebuilt signal at that tenth, so the two agree with the lines of text.txt;
// outside positions 0 to 7 there is nothing to read.
PlotHint PlotHintAt(const PlotGeometry& plot, const DctModel& model, int x, int y);

} // namespace plot
