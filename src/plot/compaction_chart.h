// The share of the energy kept by N = 1..8 real numbers: for each N a bar
// for the DCT in the full ink and one for the DFT in the faint ink beside
// it, 0 % at the foot and 100 % at the dotted line on top. A row without
// energy has no bars.
#pragma once

#include "dct/energy_compaction.h"
#include "drawing/canvas.h"
#include "plot/legend_swatch.h"

namespace plot {

inline constexpr Swatch kDctEnergyBar{Mark::Bar, Ink::Black};
inline constexpr Swatch kDftEnergyBar{Mark::Bar, Ink::Grey};

void DrawCompactionChart(drawing::Canvas& canvas, int width, int height, const dct::EnergyCompaction& compaction);

} // namespace plot
