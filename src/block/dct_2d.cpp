#include "block/dct_2d.h"

#include "block/weighted_cosines.h"

namespace block {

namespace {

constexpr double kLevelShift = 128.0;
constexpr std::size_t kSide = kBlockSide;

using Grid = std::array<double, dct::kBlockCells>;

const CosineTable& Cosines()
{
    return kCosines;
}

// Every sum below adds its terms in index order 0..7, as the row lesson
// does. The loops are only arranged so that eight independent sums advance
// side by side over contiguous memory, which the compiler can do in vector
// registers without changing a single rounding.

// out[y][i] = sum over j of m[j][i] in[y][j]: every row of in times m.
Grid RowsTimes(const Grid& m, const Grid& in)
{
    Grid out{};
    for (std::size_t y = 0; y < kSide; ++y)
        for (std::size_t j = 0; j < kSide; ++j) {
            const double value = in[y * kSide + j];
            for (std::size_t i = 0; i < kSide; ++i)
                out[y * kSide + i] += m[j * kSide + i] * value;
        }
    return out;
}

// out[i][u] = sum over j of m[i][j] in[j][u]: m times every column of in.
Grid ColumnsTimes(const Grid& m, const Grid& in)
{
    Grid out{};
    for (std::size_t i = 0; i < kSide; ++i)
        for (std::size_t j = 0; j < kSide; ++j) {
            const double weight = m[i * kSide + j];
            for (std::size_t u = 0; u < kSide; ++u)
                out[i * kSide + u] += weight * in[j * kSide + u];
        }
    return out;
}

} // namespace

CoefficientGrid ForwardDCT2D(const PixelBlock& pixels)
{
    Grid shifted{};
    for (std::size_t i = 0; i < shifted.size(); ++i)
        shifted[i] = pixels[i] - kLevelShift;
    const CosineTable& table = Cosines();
    // R[y][k] = sum over x of w_k cos(k, x) s[y][x], each row transformed;
    // then C[v][u] = sum over y of w_v cos(v, y) R[y][u], each column.
    return ColumnsTimes(table.Weighted, RowsTimes(table.Transposed, shifted));
}

CoefficientGrid InverseDCT2D(const CoefficientGrid& coefficients)
{
    const CosineTable& table = Cosines();
    // T[y][u] = sum over v of w_v cos(v, y) C[v][u], each column rebuilt;
    // then P[y][x] = sum over u of w_u cos(u, x) T[y][u], each row.
    return RowsTimes(table.Weighted, ColumnsTimes(table.Transposed, coefficients));
}

double WeightedCosine(int k, int j)
{
    return kCosines.Weighted.at(static_cast<std::size_t>(k * kBlockSide + j));
}

dct::CosineSum SixteenTimesTransformed(const std::array<std::int64_t, dct::kBlockCells>& values, int v, int u, bool inverse)
{
    // Forward: (v, u) a frequency, summed over the places; inverse: (v, u) a
    // place, summed over the frequencies.
    dct::CosineSum sum;
    for (int i = 0; i < kBlockSide; ++i)
        for (int j = 0; j < kBlockSide; ++j) {
            const int a = inverse ? dct::WeightedCosineAngle(i, v) : dct::WeightedCosineAngle(v, i);
            const int b = inverse ? dct::WeightedCosineAngle(j, u) : dct::WeightedCosineAngle(u, j);
            const std::int64_t value = values[CellIndex(i, j)];
            sum.Add(a + b, value);
            sum.Add(a - b, value);
        }
    return sum;
}

} // namespace block
