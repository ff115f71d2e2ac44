// The lesson's own JPEG file of a grey picture, written while its levels are
// worked out a band of block rows at a time: the levels of a photograph of
// many megapixels would take four times its pixels' room held all at once.
#pragma once

#include "block/grey_image.h"
#include "block/quantise_rows.h"
#include "jpeg/jpeg_bytes.h"

namespace jpeg {

// The file of every block's levels at the steps, as the lesson works them
// out, with each band's rows shared as sharing says; the same file
// EncodeLevels writes of QuantiseImage's levels. Throws
// std::invalid_argument for an inconsistent image or a step outside 1..255,
// std::out_of_range for a level no baseline scan codes and JpegError for
// what libjpeg refuses (a side of 0 or above 65500).
JpegBytes EncodeLesson(const block::GreyImage& image, const block::StepTable& steps,
    const block::RowsQuantising& sharing = {});

} // namespace jpeg
