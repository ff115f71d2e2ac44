// The block lesson's worksheets as plain text: tab between values, "\n" after
// every line, the same digits whatever the user's regional settings.
#pragma once

#include "block/block_rebuild.h"
#include "block/block_types.h"
#include "block/image_pass.h"

#include <cstddef>
#include <array>
#include <string>

namespace block {

// Eight lines of eight grey values.
std::string BlockSamplesText(const PixelBlock& samples);

// Eight lines, v = 0..7, of eight coefficients u = 0..7 with four decimals.
std::string BlockCoefficientsText(const CoefficientGrid& coefficients);

// Eight lines of eight levels.
std::string BlockLevelsText(const LevelGrid& levels);

// One line of the 64 levels in zig-zag order.
std::string ZigZagText(const ZigZagLevels& sequence);

// The 64 coefficients of the pixels' transform with decimals digits (0 to 4)
// after the point, each rounded as the exact coefficient rounds, halves away
// from zero: a block's coefficients are often multiples of 1/8, and 0.25 is
// 0.3 at one decimal. A coefficient that rounds to zero keeps the sign its
// computed value has, as every coefficient text of the program does.
std::array<std::string, dct::kBlockCells> CoefficientTexts(const PixelBlock& pixels, int decimals);

// The bits a pixel of a file of that size takes, with three decimals, and a
// block's RMS error, with two: both rounded as their exact values round,
// halves away from zero (an RMS error of 1/8 is 0.13), in whole numbers.
std::string BitsPerPixelText(std::uint64_t bytes, std::uint64_t pixels);
std::string BlockRmsText(const BlockErrors& errors);

// A whole picture's PSNR in dB with two decimals, or "inf" when nothing
// differs.
std::string PsnrText(double psnr);

// Lines "name<TAB>value": psnr (two decimals, or inf), nonzero, bytes (the
// size of the JPEG file of these very levels), bits-per-pixel (three
// decimals, of that file) and libjpeg-bytes (the size of the file libjpeg's
// own DCT of the pixels makes at the same table, for comparison). Throws
// std::invalid_argument for a picture without pixels, which has no file.
std::string FiguresText(const ImageResult& result, std::size_t jpegBytes, std::size_t libjpegBytes);

} // namespace block
