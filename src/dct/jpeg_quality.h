// JPEG's standard luminance quantisation table and the quality rule that
// scales it, shared by the row lesson and the block lesson so both divide by
// the same steps.
#pragma once

#include <array>

namespace dct {

inline constexpr int kBlockCells = 64;
inline constexpr int kLowestQuality = 1;
inline constexpr int kHighestQuality = 100;

// The table for luminance given with the standard (its Annex K), row by row:
// entry [v * 8 + u] is the step of vertical frequency v, horizontal frequency u.
inline constexpr std::array<int, kBlockCells> kLuminanceTable{
    16, 11, 10, 16, 24, 40, 51, 61,
    12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56,
    14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77,
    24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101,
    72, 92, 95, 98, 112, 100, 103, 99,
};

// The percentage a quality from 1 to 100 scales the table by: 5000 / Q below
// 50, 200 - 2Q from there on, in whole numbers.
int QualityScale(int quality);

// One base step scaled by a quality, rounded as the rule does in whole
// numbers and kept within 1..255 so it fits a baseline file.
int ScaledStep(int base, int quality);

// The whole luminance table at a quality.
std::array<int, kBlockCells> ScaledLuminanceTable(int quality);

} // namespace dct
