// The share of the energy kept by N = 1..8 real numbers: for each N a black
// bar for the DCT and a grey one for the DFT beside it, 0 % at the foot and
// 100 % at the dotted line on top. A row without energy has no bars.
#pragma once

#include "dct/energy_compaction.h"
#include "drawing/canvas.h"

namespace plot {

void DrawCompactionChart(drawing::Canvas& canvas, int width, int height, const dct::EnergyCompaction& compaction);

} // namespace plot
