// A colour picture through many pairs of tables at once, for a curve of what
// each costs and how close it stays: the blocks of its three planes are
// transformed once and coded at every pair, and at each the figures are
// those the colour pass gives (the very bits of its interleaved scan and its
// PSNR over R, G and B), with the bytes of that scan, but no rebuilt picture
// or levels are kept. The picture is rebuilt a band of MCU rows at a time,
// each band at every pair before the next, the bands shared among the cores.
#pragma once

#include "block/colour_image.h"
#include "block/colour_tables.h"
#include "block/colour_planes.h"
#include "block/quality_sweep.h"

#include <optional>
#include <vector>

namespace block {

// The figures at each pair of tables, in their order, or nothing once
// stopped; progress counts the MCU rows. planes are those MakePlanes makes of
// image. Throws std::invalid_argument for an inconsistent image, planes that
// are not its own or a step outside 1..255.
std::optional<std::vector<SweptFigures>> SweepColourTables(const ColourImage& image, const ColourPlanes& planes,
                                                           const std::vector<ColourTables>& tables,
                                                           const SweepControl& control = {});

} // namespace block
