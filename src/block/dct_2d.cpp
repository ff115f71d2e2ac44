#include "dct_2d.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLevelShift = 128.0;
constexpr double kHigherWeight = 0.5;

using Grid = std::array<double, kBlockCells>;

// Entry [k * 8 + j] is cos((2j + 1) k pi / 16), the angle scaled as the row
// lesson scales it so both lessons compute the very same cosines.
struct CosineTable {
    Grid Cosine{};
    std::array<double, kBlockSide> Weight{};
};

CosineTable MakeCosineTable()
{
    CosineTable table;
    for (int k = 0; k < kBlockSide; ++k) {
        for (int j = 0; j < kBlockSide; ++j) {
            const double n = (2 * j + 1) * k;
            table.Cosine[CellIndex(k, j)] = std::cos(n * kPi * 0.5 * 0.125);
        }
        table.Weight[static_cast<std::size_t>(k)] = k == 0 ? std::sqrt(0.125) : kHigherWeight;
    }
    return table;
}

const CosineTable& Cosines()
{
    static const CosineTable table = MakeCosineTable();
    return table;
}

// One 1-D forward transform along a line of the grid: the line starts at
// `first` and its elements lie `stride` apart. The loop runs over the input
// outermost so the eight sums can advance together, yet each one still adds
// its terms in order j = 0..7, exactly as the row lesson does.
void ForwardLine(const CosineTable& table, const double* in, double* out, std::size_t stride)
{
    std::array<double, kBlockSide> sum{};
    for (int j = 0; j < kBlockSide; ++j) {
        const double value = in[static_cast<std::size_t>(j) * stride];
        for (int k = 0; k < kBlockSide; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            sum[kk] += table.Cosine[CellIndex(k, j)] * (value * table.Weight[kk]);
        }
    }
    for (int k = 0; k < kBlockSide; ++k)
        out[static_cast<std::size_t>(k) * stride] = sum[static_cast<std::size_t>(k)];
}

// The 1-D inverse along a line: position j is the sum over k = 0..7 of the
// weighted basis values, as the row lesson rebuilds its signal.
void InverseLine(const CosineTable& table, const double* in, double* out, std::size_t stride)
{
    std::array<double, kBlockSide> sum{};
    for (int k = 0; k < kBlockSide; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const double weighted = table.Weight[kk] * in[kk * stride];
        for (int j = 0; j < kBlockSide; ++j)
            sum[static_cast<std::size_t>(j)] += table.Cosine[CellIndex(k, j)] * weighted;
    }
    for (int j = 0; j < kBlockSide; ++j)
        out[static_cast<std::size_t>(j) * stride] = sum[static_cast<std::size_t>(j)];
}

} // namespace

CoefficientGrid ForwardDCT2D(const PixelBlock& pixels)
{
    const CosineTable& table = Cosines();
    Grid shifted{};
    for (std::size_t i = 0; i < shifted.size(); ++i)
        shifted[i] = pixels[i] - kLevelShift;
    Grid rows{};
    for (int y = 0; y < kBlockSide; ++y)
        ForwardLine(table, &shifted[CellIndex(y, 0)], &rows[CellIndex(y, 0)], 1);
    CoefficientGrid coefficients{};
    for (int u = 0; u < kBlockSide; ++u)
        ForwardLine(table, &rows[CellIndex(0, u)], &coefficients[CellIndex(0, u)], kBlockSide);
    return coefficients;
}

CoefficientGrid InverseDCT2D(const CoefficientGrid& coefficients)
{
    const CosineTable& table = Cosines();
    Grid columns{};
    for (int u = 0; u < kBlockSide; ++u)
        InverseLine(table, &coefficients[CellIndex(0, u)], &columns[CellIndex(0, u)], kBlockSide);
    CoefficientGrid values{};
    for (int y = 0; y < kBlockSide; ++y)
        InverseLine(table, &columns[CellIndex(y, 0)], &values[CellIndex(y, 0)], 1);
    return values;
}
