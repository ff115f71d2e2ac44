// A frame of components as libjpeg's coefficient writer is told of it, for
// every writer here that hands it levels: the same settings, tables and
// sampling factors, so their files differ only where their levels do.
#pragma once

#include "block/colour_tables.h"
#include "block/chroma_subsampling.h"
#include "jpeg/jpeg_output.h"
#include "jpeg/level_frame.h"

#include <array>
#include <vector>

namespace jpeg {

// The frame's size, colour space, tables (already in natural order) and each
// component's sampling and table, after jpeg_set_defaults; the levels are
// not read.
void DescribeFrame(jpeg_compress_struct& info, const LevelFrame& frame, const std::vector<NaturalTable>& tables);

// The colour frame of Y, Cb and Cr at the sampling: Y at the luminance
// table, Cb and Cr at the chrominance one.
LevelFrame ColourFrame(const std::array<const block::ImageLevels*, 3>& levels, block::ChromaSampling sampling, int width,
                       int height, const block::ColourTables& tables);

} // namespace jpeg
