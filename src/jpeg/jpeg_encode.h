// Baseline greyscale JPEG files written by libjpeg in memory, with exactly the
// table of steps the lesson uses: libjpeg's accurate integer DCT, the
// standard Huffman tables, no restart markers.
#pragma once

#include "block/block_types.h"
#include "block/grey_image.h"
#include "block/image_pass.h"

#include <vector>

using JpegBytes = std::vector<unsigned char>;

// The pixels through libjpeg's own transform and quantisation. Throws
// std::invalid_argument for an inconsistent image or a step outside 1..255,
// JpegError for what libjpeg refuses (an empty image, a side above 65500).
JpegBytes EncodeBaseline(const GreyImage& image, const StepTable& steps);

// A file of width x height pixels whose blocks carry exactly these levels, so
// its scan is the lesson's own symbols coded. Throws std::invalid_argument
// when the grid does not match the size, std::out_of_range for a level no
// baseline scan codes, and as EncodeBaseline does.
JpegBytes EncodeLevels(const ImageLevels& levels, int width, int height, const StepTable& steps);
