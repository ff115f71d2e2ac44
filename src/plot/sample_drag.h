// The rules of dragging a sample's dot: which dot the pointer grabs, and
// which whole number a dot dragged to a row stands for.
#pragma once

#include "dct/dct.h"
#include "plot/plot_geometry.h"

#include <array>
#include <optional>

namespace plot {

// How far outside a dot's radius the pointer still grabs it.
inline constexpr double kDotGrabSlack = 3.0;

// The index of the sample whose dot is drawn within its radius plus the
// slack of pixel (x, y), the nearest one where dots overlap; none if no dot
// is that near.
std::optional<int> SampleDotAt(const PlotGeometry& plot, const dct::SampleBlock& samples, int x, int y);

// The whole number of the int range whose dot is drawn on the row nearest y:
// the inverse of the plot's value-to-row mapping. A box without a value axis
// draws every value on one row, so the sample keeps current there.
int SampleForRow(const PlotGeometry& plot, int y, int current);

} // namespace plot
