// Baseline greyscale JPEG files written by libjpeg in memory from the pixels,
// with exactly the table of steps the lesson uses: libjpeg's accurate integer
// DCT, the standard Huffman tables, no restart markers. What libjpeg itself
// would make of the picture, beside the lesson's own file (jpeg_levels.h).
#pragma once

#include "block/block_types.h"
#include "block/chroma_subsampling.h"
#include "block/colour_image.h"
#include "block/colour_pass.h"
#include "block/grey_image.h"
#include "jpeg/jpeg_bytes.h"

#include <atomic>
#include <optional>

namespace jpeg {

// The pixels through libjpeg's own transform and quantisation. Throws
// std::invalid_argument for an inconsistent image or a step outside 1..255,
// JpegError for what libjpeg refuses (an empty image, a side above 65500).
JpegBytes EncodeBaseline(const block::GreyImage& image, const block::StepTable& steps);
// The same, given up between rows once cancel reads true, with nothing then:
// for a file of many megapixels that a newer table has made moot.
std::optional<JpegBytes> EncodeBaseline(const block::GreyImage& image, const block::StepTable& steps,
                                        const std::atomic<bool>& cancel);
// The size of that file alone, which is never held: a window shows only
// how large libjpeg's own file of a photograph is.
std::optional<std::size_t> BaselineSize(const block::GreyImage& image, const block::StepTable& steps,
                                        const std::atomic<bool>& cancel);

// The colour pixels through libjpeg's own conversion, subsampling, transform
// and quantisation, with Y's sampling factors as the sampling has them, the
// luminance table for Y and the chrominance one for Cb and Cr. Throws as
// EncodeBaseline does.
JpegBytes EncodeColourBaseline(const block::ColourImage& image, block::ChromaSampling sampling,
                               const block::ColourTables& tables);
// The size of that file alone, never held, given up between rows once
// cancel reads true, with nothing then.
std::optional<std::size_t> ColourBaselineSize(const block::ColourImage& image, block::ChromaSampling sampling,
                                              const block::ColourTables& tables, const std::atomic<bool>& cancel);

} // namespace jpeg
