// JPEG files read back with libjpeg: the picture a viewer would show, and
// what the file itself stores, levels and table.
#pragma once

#include "block/block_types.h"
#include "block/colour_image.h"
#include "block/grey_image.h"
#include "block/image_pass.h"

#include <span>
#include <vector>

namespace jpeg {

// The decoded picture in grey (a colour file is converted by libjpeg), with
// its accurate integer inverse DCT. Throws JpegError for data libjpeg cannot read.
block::GreyImage DecodeGrey(std::span<const unsigned char> file);

// The decoded picture in colour with the accurate integer inverse DCT and
// the simple upsampling, each chroma sample repeated over the pixels that
// shared it. Throws JpegError.
block::ColourImage DecodeColourSimply(std::span<const unsigned char> file);

struct JpegContents {
    int Width = 0;
    int Height = 0;
    block::ImageLevels Levels;  // the first component's blocks, each in natural order
    block::StepTable Steps{};   // the table the first component is quantised with
};

// The quantised coefficients as stored, read with jpeg_read_coefficients,
// and the quantisation table carried in the file. Throws JpegError.
JpegContents ReadContents(std::span<const unsigned char> file);

struct ComponentContents {
    int HorizontalSampling = 1;
    int VerticalSampling = 1;
    block::StepTable Steps{};
    // The component's own blocks, each in natural order.
    block::ImageLevels Levels;
    // Every block the scan codes for it, row by row: its own, and those that
    // only fill out the MCUs at the right and the bottom.
    block::ImageLevels Coded;
};

struct FrameContents {
    int Width = 0;
    int Height = 0;
    std::vector<ComponentContents> Components;
};

// Every component of the frame as ReadContents reads the first. Throws JpegError.
FrameContents ReadFrame(std::span<const unsigned char> file);

} // namespace jpeg
