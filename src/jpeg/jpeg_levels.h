// JPEG files whose blocks carry exactly the levels given, written through
// libjpeg's coefficient writer (jpeg_write_coefficients) with the standard
// Huffman tables: still a real libjpeg file, but its scan is the lesson's own
// symbols coded, so the file, its size and the lesson's figures describe one
// picture. The frame is described component by component: one grey
// component, or Y, Cb and Cr, each with its sampling and table.
#pragma once

#include "block/block_types.h"
#include "block/chroma_subsampling.h"
#include "block/colour_pass.h"
#include "block/grey_image.h"
#include "block/image_pass.h"
#include "jpeg/jpeg_bytes.h"
#include "jpeg/level_frame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace jpeg {

// The largest width or height a JPEG file holds.
inline constexpr int kJpegLargestSide = 65500;

// Whether a picture of that size fits in a JPEG file at all: both sides from
// 1 to kJpegLargestSide.
bool FitsJpeg(int width, int height);

// A frame of one component is grey, of three Y, Cb and Cr. Each component's
// grid holds the blocks of its own samples, those that only fill out an MCU
// left to libjpeg, which codes them as the colour lesson counts them.
// Throws std::invalid_argument for a frame other than one grey component at
// 1x1 with one table or three components of sampling factors 1 or 2 (the
// last two at 1x1) with one or two tables, a table that is not the frame's, a grid that does not match the size or a
// step outside 1..255; std::out_of_range for a level no baseline scan codes;
// JpegError for what libjpeg refuses (a side of 0 or above 65500).
JpegBytes EncodeFrame(const LevelFrame& frame);

// A grey file of width x height pixels with these levels at these steps.
// Throws as EncodeFrame does.
JpegBytes EncodeLevels(const block::ImageLevels& levels, int width, int height, const block::StepTable& steps);

// The size of EncodeLevels' file whose scan takes scanBytes (its stuffing and
// filled last byte included): what libjpeg writes around any grey scan is
// of one size.
std::uint64_t GreyLevelFileBytes(std::uint64_t scanBytes);

// A colour file of width x height pixels with the colour pass's levels (kept
// by it), Y at the luminance table and Cb and Cr at the chrominance one.
// Throws as EncodeFrame does.
JpegBytes EncodeColourLevels(const std::array<block::ImageLevels, 3>& levels, block::ChromaSampling sampling, int width,
                             int height, const block::ColourTables& tables);

// The size of EncodeColourLevels' file whose interleaved scan takes
// scanBytes: around any colour scan, at any sampling, libjpeg writes the same
// bytes.
std::uint64_t ColourLevelFileBytes(std::uint64_t scanBytes);

// The lesson's own colour file of the picture. Throws as EncodeFrame does.
JpegBytes EncodeColourLesson(const block::ColourImage& image, block::ChromaSampling sampling,
                             const block::ColourTables& tables);

} // namespace jpeg
