// A grey or colour picture made smaller by a whole factor, each pixel the mean of the
// square of pixels it stands for: what a picture of many megapixels is shown
// from, without a copy of it at full size in another format.
#pragma once

#include "block/colour_image.h"
#include "block/grey_image.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace block {

// Rows of 8-bit grey pixels that another owner keeps, stride bytes apart.
struct GreyPixelRows {
    const std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

// ceil(width / factor) x ceil(height / factor) pixels, each the mean of a
// factor x factor square (of what is left of one at the right and bottom
// edges), rounded to nearest with halves up. Throws std::invalid_argument for
// a factor below 1.
GreyImage BoxReduced(const GreyPixelRows& rows, int factor);

// Rows of 8-bit red, green and blue, the same way, each of the three
// reduced on its own.
struct ColourRows {
    const std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

ColourImage BoxReducedColour(const ColourRows& rows, int factor);

// ceil(side / factor), 0 for a factor below 1.
int ReducedSide(int side, int factor);

// The same reduction of a picture handed over a row at a time, from the
// top: each reduced row is written into out (ReducedSide(width) x channels
// values) once the rows it stands for are in, so a picture made in bands
// is reduced without ever being whole. Throws std::invalid_argument for a
// factor below 1.
class RowReducer {
public:
    RowReducer(int width, int height, int channels, int factor, std::uint8_t* out);
    void Add(const std::uint8_t* row);

private:
    int width_;
    int height_;
    int channels_;
    int factor_;
    std::uint8_t* out_;
    std::vector<std::uint64_t> sums_;
    int rowsAdded_ = 0;
    int reducedRows_ = 0;
};

// A colour picture of width x height reduced band by band of its rows.
class ColourReducer {
public:
    ColourReducer(int width, int height, int factor);
    // The next rows of the picture, all its width.
    void Add(const ColourRows& rows);
    // The reduced picture, once every row is in.
    ColourImage Take() { return std::move(reduced_); }

private:
    ColourImage reduced_;
    RowReducer rows_;
};

} // namespace block
