#include "block/dct_2d.h"

#include "dct/row_cosines.h"


namespace {

constexpr double kLevelShift = 128.0;
constexpr std::size_t kSide = kBlockSide;

using Grid = std::array<double, kBlockCells>;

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
    Grid Weighted{};
    Grid Transposed{};
};

// 1/sqrt(8) as the nearest double, the row lesson's w_0.
constexpr double kFirstWeight = 0x1.6a09e667f3bcdp-2;

constexpr double WeightedRowCosine(std::size_t k, std::size_t j)
{
    return RowCosine(static_cast<int>(k), static_cast<int>(j)) * (k == 0 ? kFirstWeight : 0.5);
}

constexpr CosineTable MakeCosineTable()
{
    CosineTable table;
    for (std::size_t k = 0; k < kSide; ++k)
        for (std::size_t j = 0; j < kSide; ++j) {
            table.Weighted[k * kSide + j] = WeightedRowCosine(k, j);
            table.Transposed[j * kSide + k] = WeightedRowCosine(k, j);
        }
    return table;
}

constexpr CosineTable kCosines = MakeCosineTable();

const CosineTable& Cosines()
{
    return kCosines;
}

// Every sum below adds its terms in index order 0..7, as the row lesson
// does. The loops are only arranged so that eight independent sums advance
// side by side over contiguous memory, which the compiler can do in vector
// registers without changing a single rounding.

// R[y][k] = sum over x of w_k cos(k, x) s[y][x]: each row transformed.
Grid ForwardRows(const CosineTable& table, const Grid& samples)
{
    Grid rows{};
    for (std::size_t y = 0; y < kSide; ++y)
        for (std::size_t x = 0; x < kSide; ++x) {
            const double value = samples[y * kSide + x];
            for (std::size_t k = 0; k < kSide; ++k)
                rows[y * kSide + k] += table.Transposed[x * kSide + k] * value;
        }
    return rows;
}

// C[v][u] = sum over y of w_v cos(v, y) R[y][u]: each column transformed.
Grid ForwardColumns(const CosineTable& table, const Grid& rows)
{
    Grid result{};
    for (std::size_t v = 0; v < kSide; ++v)
        for (std::size_t y = 0; y < kSide; ++y) {
            const double weighted = table.Weighted[v * kSide + y];
            for (std::size_t u = 0; u < kSide; ++u)
                result[v * kSide + u] += weighted * rows[y * kSide + u];
        }
    return result;
}

// T[y][u] = sum over v of w_v cos(v, y) C[v][u]: each column rebuilt.
Grid InverseColumns(const CosineTable& table, const Grid& coefficients)
{
    Grid columns{};
    for (std::size_t y = 0; y < kSide; ++y)
        for (std::size_t v = 0; v < kSide; ++v) {
            const double weighted = table.Weighted[v * kSide + y];
            for (std::size_t u = 0; u < kSide; ++u)
                columns[y * kSide + u] += weighted * coefficients[v * kSide + u];
        }
    return columns;
}

// P[y][x] = sum over u of w_u cos(u, x) T[y][u]: each row rebuilt.
Grid InverseRows(const CosineTable& table, const Grid& columns)
{
    Grid values{};
    for (std::size_t y = 0; y < kSide; ++y)
        for (std::size_t u = 0; u < kSide; ++u) {
            const double value = columns[y * kSide + u];
            for (std::size_t x = 0; x < kSide; ++x)
                values[y * kSide + x] += table.Weighted[u * kSide + x] * value;
        }
    return values;
}

} // namespace

CoefficientGrid ForwardDCT2D(const PixelBlock& pixels)
{
    Grid shifted{};
    for (std::size_t i = 0; i < shifted.size(); ++i)
        shifted[i] = pixels[i] - kLevelShift;
    const CosineTable& table = Cosines();
    return ForwardColumns(table, ForwardRows(table, shifted));
}

CoefficientGrid InverseDCT2D(const CoefficientGrid& coefficients)
{
    const CosineTable& table = Cosines();
    return InverseRows(table, InverseColumns(table, coefficients));
}

double WeightedCosine(int k, int j)
{
    return kCosines.Weighted.at(static_cast<std::size_t>(k * kBlockSide + j));
}
