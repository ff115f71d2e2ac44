// The weighted cosines the block transforms multiply by, as tables both the
// plain transforms and the whole-picture pass read.
#pragma once

#include "block/block_types.h"
#include "dct/row_cosines.h"

#include <array>
#include <cstddef>

namespace block {

// Weighted[k * 8 + j] is w_k * cos((2j + 1) k pi / 16), the angle scaled as
// the row lesson scales it so both lessons compute the very same cosines;
// Transposed holds the same values indexed [j * 8 + k].
//
// The row lesson forms each term as cos * (value * w). Folding the weight
// into the table changes no bit of any term: w_0 only ever meets cos 0 = 1,
// so w_0 * value is that very product, and every other weight is 0.5, a
// scaling that commutes exactly with rounding (short of subnormal numbers,
// which no block comes near).
struct CosineTable {
    alignas(64) std::array<double, dct::kBlockCells> Weighted{};
    alignas(64) std::array<double, dct::kBlockCells> Transposed{};
};

// 1/sqrt(8) as the nearest double, the row lesson's w_0.
inline constexpr double kFirstWeight = 0x1.6a09e667f3bcdp-2;

constexpr double WeightedRowCosine(std::size_t k, std::size_t j)
{
    return dct::RowCosine(static_cast<int>(k), static_cast<int>(j)) * (k == 0 ? kFirstWeight : 0.5);
}

constexpr CosineTable MakeCosineTable()
{
    CosineTable table;
    constexpr auto side = static_cast<std::size_t>(kBlockSide);
    for (std::size_t k = 0; k < side; ++k)
        for (std::size_t j = 0; j < side; ++j) {
            table.Weighted[k * side + j] = WeightedRowCosine(k, j);
            table.Transposed[j * side + k] = WeightedRowCosine(k, j);
        }
    return table;
}

inline constexpr CosineTable kCosines = MakeCosineTable();

} // namespace block
