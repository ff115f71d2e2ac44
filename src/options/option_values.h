// The values that command-line options carry, read without Qt so that their
// rules can be tested on their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace options {

struct PlotSize {
    int width;
    int height;
};

// The plot area's size in the window as designed.
inline constexpr PlotSize kDefaultPlotSize{427, 244};
// Large enough for any print or screen, small enough that a typing slip
// cannot ask for gigabytes of picture.
inline constexpr int kMaxPlotSide = 10000;

// A count of coefficients: decimal digits only, 1 to 8.
std::optional<int> ParseCount(std::string_view text);

// WIDTHxHEIGHT (x or X), each a decimal number from 1 to kMaxPlotSide.
std::optional<PlotSize> ParsePlotSize(std::string_view text);

// Comma-separated samples, each in any form a sample field accepts; how many
// there are is the caller's to judge.
struct SampleList {
    std::vector<std::int32_t> samples;
    // The first piece that is no integer; the samples are then incomplete.
    std::optional<std::string> rejected;
};
SampleList ParseSampleList(std::string_view text);

// A block of a picture, counted in blocks from the top left.
struct BlockPlace {
    int col = 0;
    int row = 0;
};

// COL,ROW: two decimal numbers from 0 up, with nothing around them. Whether
// the picture has that block is for whoever reads the picture.
std::optional<BlockPlace> ParseBlockPlace(std::string_view text);

// The JPEG quality of the block lesson when none is given; qualities are
// read by dct/quantisation_parse.h's ParseQuality, as the row lesson's are.
inline constexpr int kDefaultQuality = 50;

} // namespace options
