// JPEG files read back with libjpeg: the picture a viewer would show, and
// what the file itself stores, levels and table.
#pragma once

#include "block/block_types.h"
#include "block/grey_image.h"
#include "block/image_pass.h"

#include <span>

namespace jpeg {

// The decoded picture in grey (a colour file is converted by libjpeg), with
// its accurate integer inverse DCT. Throws JpegError for data libjpeg cannot read.
block::GreyImage DecodeGrey(std::span<const unsigned char> file);

struct JpegContents {
    int Width = 0;
    int Height = 0;
    block::ImageLevels Levels;  // the first component's blocks, each in natural order
    block::StepTable Steps{};   // the table the first component is quantised with
};

// The quantised coefficients as stored, read with jpeg_read_coefficients,
// and the quantisation table carried in the file. Throws JpegError.
JpegContents ReadContents(std::span<const unsigned char> file);

} // namespace jpeg
