// The block window's pictures of one 8x8 block, against the plot's canvas:
// grids of grey cells, and the 64 basis images with how much of each the
// block uses.
#pragma once

#include "dct/jpeg_quality.h"
#include "drawing/canvas.h"

#include <array>

namespace plot {

using CellShades = std::array<int, dct::kBlockCells>;
using CellValues = std::array<double, dct::kBlockCells>;

// An 8x8 grid of grey cells, row by row, each level clamped to 0..255: as
// large a square as the area holds, from its top left, framed in black so
// white cells still show.
void DrawCellGrid(drawing::Canvas& canvas, int width, int height, const CellShades& shades);

// Values around 0 as greys around mid-grey: the largest magnitude among them
// white or black, 0 at 128; all 128 when every value is 0.
CellShades SignedShades(const CellValues& values);

// Differences made visible: 128 + gain * difference, clamped.
CellShades MagnifiedShades(const std::array<int, dct::kBlockCells>& differences, int gain);

// The grey levels of basis image (v, u): 128 + 127 cos((2y+1)vπ/16) cos((2x+1)uπ/16).
CellShades BasisImageShades(int v, int u);

// The 64 basis images in an 8x8 grid, frequency u across and v down, each
// with a bar under it as long as its share of the largest coefficient
// magnitude: as kKeptBar where its level is kept, as kLeftOutBar where
// quantisation drops it.
void DrawBasisImages(drawing::Canvas& canvas, int width, int height, const CellValues& coefficients,
                     const std::array<int, dct::kBlockCells>& levels);
// The two halves of it: the images, the same for every block (so a window
// may keep them drawn), and the bars.
void DrawBasisTiles(drawing::Canvas& canvas, int width, int height);
void DrawBasisBars(drawing::Canvas& canvas, int width, int height, const CellValues& coefficients,
                   const std::array<int, dct::kBlockCells>& levels);

} // namespace plot
