// The lesson's colour file written while the colour pass works out its
// bands: libjpeg's writer asks for each MCU row's levels in turn, and each
// band is worked out when the writer first asks for one of its rows, so
// neither the levels nor the rebuilt picture of the whole is ever held.
#pragma once

#include "block/colour_bands.h"
#include "jpeg/jpeg_bytes.h"

#include <functional>
#include <optional>

namespace jpeg {

// The file of the pass's levels (the pass keeping them, and given its
// picture's sampling and size and the tables it quantises with), the same
// file EncodeColourLevels writes of CompressColour's levels. eachBand is
// called with every band as the writer takes it, in order. Nothing once
// the pass is cancelled. Throws std::out_of_range for a level no baseline
// scan codes, JpegError for what libjpeg refuses (a side of 0 or above
// 65500), and what the pass or eachBand throws.
std::optional<JpegBytes> EncodeColourBands(block::ColourBandPass& pass, block::ChromaSampling sampling, int width,
                                           int height, const block::ColourTables& tables,
                                           const std::function<void(const block::ColourBand&)>& eachBand);

} // namespace jpeg
