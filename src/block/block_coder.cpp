#include "block/block_coder.h"

#include "block/block_rebuild.h"
#include "block/quantise.h"
#include "block/weighted_cosines.h"
#include "block/zigzag.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace block {

namespace {

constexpr std::size_t kSide = kBlockSide;
constexpr double kLevelShift = 128.0;
constexpr std::int64_t kSignBit = INT64_MIN;
constexpr std::int64_t kMagnitudeBits = INT64_MAX;

// Everything below is forced inline into the entry points at the end, so
// that each of them is compiled whole for its own processor; none is a call
// that would pass a vector from one kind of code to another. So the warning
// that vectors passed by value have a different ABI with and without AVX-512
// concerns no call there is.
#pragma GCC diagnostic ignored "-Wpsabi"

// Calls product with terms, at most eight, as the constant Terms.
template <std::size_t Terms = 0, class Product>
[[gnu::always_inline]] inline void WithConstantTerms(std::size_t terms, Product&& product)
{
    if constexpr (Terms < kSide) {
        if (terms != Terms) {
            WithConstantTerms<Terms + 1>(terms, product);
            return;
        }
    }
    product.template operator()<Terms>();
}

// The block's arithmetic in vectors of Lanes doubles, as wide as the
// processor's registers: a row of eight is 8 / Lanes of them. Each lane's
// addition, product or quotient is the very IEEE operation the plain
// transforms do on that cell, and nothing is fused (the build compiles
// without contraction); every sum starts from +0 and adds its terms in
// index order, as theirs do. The loops are only arranged so that as many
// sums advance side by side as there are registers for them.
template <std::size_t Lanes>
struct Vectors;

// Lanes doubles, a comparison's lanes or a double's bits, 32-bit whole
// numbers and bytes. (The vector attribute takes no size that depends on a
// template's parameter.)
template <>
struct Vectors<2> {
    typedef double Row __attribute__((vector_size(16)));
    typedef std::int64_t Mask __attribute__((vector_size(16)));
    typedef std::int32_t Whole __attribute__((vector_size(8)));
    typedef std::uint8_t Bytes __attribute__((vector_size(2)));
};

template <>
struct Vectors<4> {
    typedef double Row __attribute__((vector_size(32)));
    typedef std::int64_t Mask __attribute__((vector_size(32)));
    typedef std::int32_t Whole __attribute__((vector_size(16)));
    typedef std::uint8_t Bytes __attribute__((vector_size(4)));
};

template <>
struct Vectors<8> {
    typedef double Row __attribute__((vector_size(64)));
    typedef std::int64_t Mask __attribute__((vector_size(64)));
    typedef std::int32_t Whole __attribute__((vector_size(32)));
    typedef std::uint8_t Bytes __attribute__((vector_size(8)));
};

template <std::size_t Lanes>
struct Wide {
    using Row = typename Vectors<Lanes>::Row;
    using Mask = typename Vectors<Lanes>::Mask;
    using Whole = typename Vectors<Lanes>::Whole;
    using Bytes = typename Vectors<Lanes>::Bytes;
    using Cells = std::array<double, dct::kBlockCells>;

    static constexpr std::size_t kParts = kSide / Lanes;
    // Rows summed side by side, as many as the registers hold with their
    // terms (measured): two rows of SSE2's sixteen, one of AVX2's sixteen,
    // all eight of AVX-512's thirty-two.
    static constexpr std::size_t kGroup = Lanes == 8 ? 8 : (Lanes == 4 ? 1 : 2);

    [[gnu::always_inline]] static Row Load(const double* from)
    {
        Row row;
        std::memcpy(&row, from, sizeof row);
        return row;
    }

    [[gnu::always_inline]] static Row Magnitude(Row value)
    {
        return __builtin_bit_cast(Row, __builtin_bit_cast(Mask, value) & kMagnitudeBits);
    }

    template <class Vector>
    [[gnu::always_inline]] static bool AnyLane(Vector lanes)
    {
        std::uint64_t words[sizeof lanes / sizeof(std::uint64_t)];
        std::memcpy(words, &lanes, sizeof words);
        std::uint64_t any = 0;
        for (const std::uint64_t word : words)
            any |= word;
        return any != 0;
    }

    // out[r][c] = sum over j < Terms of in[r][j] table[j][c]: every row of
    // in times table, as RowsTimes of the plain transforms. Terms is a
    // constant, so that every loop unrolls and the sums stay in registers.
    template <std::size_t Terms>
    [[gnu::always_inline]] static void RowsTimes(const Cells& table, const Cells& in, Cells& out)
    {
        for (std::size_t first = 0; first < kSide; first += kGroup) {
            Row sums[kGroup][kParts]{};
            for (std::size_t j = 0; j < Terms; ++j)
                for (std::size_t r = 0; r < kGroup; ++r)
                    for (std::size_t p = 0; p < kParts; ++p)
                        sums[r][p] += Load(&table[j * kSide + p * Lanes]) * in[(first + r) * kSide + j];
            for (std::size_t r = 0; r < kGroup; ++r)
                std::memcpy(&out[(first + r) * kSide], sums[r], sizeof sums[r]);
        }
    }

    // out[r][c] = sum over j < Terms of table[r][j] in[j][c]: table times
    // every column of in, as ColumnsTimes of the plain transforms.
    template <std::size_t Terms>
    [[gnu::always_inline]] static void ColumnsTimes(const Cells& table, const Cells& in, Cells& out)
    {
        for (std::size_t first = 0; first < kSide; first += kGroup) {
            Row sums[kGroup][kParts]{};
            for (std::size_t j = 0; j < Terms; ++j)
                for (std::size_t r = 0; r < kGroup; ++r)
                    for (std::size_t p = 0; p < kParts; ++p)
                        sums[r][p] += table[(first + r) * kSide + j] * Load(&in[j * kSide + p * Lanes]);
            for (std::size_t r = 0; r < kGroup; ++r)
                std::memcpy(&out[(first + r) * kSide], sums[r], sizeof sums[r]);
        }
    }

    // dct::RoundHalfAwayExactly's common case, lane by lane: the whole part,
    // the fraction left, and the fraction's distance from a half are the very
    // doubles it computes, so a lane that is not near a half rounds to the
    // same bits. The whole part goes through 32-bit integers, which truncate
    // as its 64-bit conversion does below 2^31: a quotient of the pass lies
    // within 1024 + 1/2 (a coefficient of 8-bit pixels is within 1024 and a
    // step at least 1), a rebuilt value within 128 + 64 * 1152 / 4. Lanes
    // within bound of a half are marked in near for the exact decision.
    [[gnu::always_inline]] static Row RoundedAwayFromHalves(Row computed, double bound, Mask& near)
    {
        const Row whole = __builtin_convertvector(__builtin_convertvector(computed, Whole), Row);
        const Row fraction = computed - whole;
        const Row size = Magnitude(fraction);
        near = Magnitude(size - 0.5) <= bound;
        const Mask one = (size > 0.5) & __builtin_bit_cast(std::int64_t, 1.0);
        const Mask sign = __builtin_bit_cast(Mask, fraction) & kSignBit;
        return whole + __builtin_bit_cast(Row, one | sign);
    }

    [[gnu::always_inline]] static void CoefficientsOf(const PixelBlock& pixels, Cells& coefficients)
    {
        alignas(64) Cells shifted;
        for (std::size_t i = 0; i < shifted.size(); ++i)
            shifted[i] = pixels[i] - kLevelShift;
        // As ForwardDCT2D: every row transformed, then every column.
        alignas(64) Cells transformed;
        RowsTimes<kSide>(kCosines.Transposed, shifted, transformed);
        ColumnsTimes<kSide>(kCosines.Weighted, transformed, coefficients);
    }

    [[gnu::always_inline]] static void LevelsOf(const PixelBlock& pixels, const CoderSteps& steps, LevelGrid& levels)
    {
        alignas(64) Cells coefficients;
        CoefficientsOf(pixels, coefficients);
        LevelsFrom(pixels, coefficients, steps, levels);
    }

    // The pixels are those the coefficients were transformed from: a
    // quotient near a half is decided from them exactly.
    [[gnu::always_inline]] static void LevelsFrom(const PixelBlock& pixels, const Cells& coefficients,
                                                  const CoderSteps& steps, LevelGrid& levels)
    {
        for (std::size_t i = 0; i < coefficients.size(); i += Lanes) {
            const Row quotient = Load(&coefficients[i]) / Load(&steps.AsDoubles[i]);
            Mask near;
            const Whole level = __builtin_convertvector(RoundedAwayFromHalves(quotient, kQuotientBound, near), Whole);
            std::memcpy(&levels[i], &level, sizeof level);
            if (AnyLane(near))
                for (std::size_t lane = 0; lane < Lanes; ++lane)
                    if (near[lane] != 0)
                        levels[i + lane] = LevelOf(pixels, i + lane, steps.Steps[i + lane], quotient[lane]);
        }
    }

    // As InverseDCT2D, but for the terms of coefficients that are 0. A sum
    // that starts from +0 never becomes -0 (in rounding to nearest, x + -x
    // is +0 and +0 + -0 is +0), and adding a +0 or -0 product to a sum that
    // is not -0 leaves it as it was; so the rows of levels beyond the last
    // that is not 0, and the columns beyond the last such column (whose
    // transformed values are all +0), are left out without changing a bit.
    // The levels must be the pass's own, of 8-bit pixels.
    [[gnu::always_inline]] static void RebuiltOf(const LevelGrid& levels, const CoderSteps& steps, PixelBlock& rebuilt)
    {
        alignas(64) Cells dequantised;
        Row magnitudes{};
        std::size_t rows = 0;
        std::uint32_t columns = 0;
        for (std::size_t i = 0; i < dequantised.size(); i += Lanes) {
            Whole level;
            std::memcpy(&level, &levels[i], sizeof level);
            const Row row = __builtin_convertvector(level, Row) * Load(&steps.AsDoubles[i]);
            std::memcpy(&dequantised[i], &row, sizeof row);
            magnitudes += Magnitude(row);
            if (AnyLane(level)) {
                rows = i / kSide + 1;
                for (std::size_t lane = 0; lane < Lanes; ++lane)
                    columns |= static_cast<std::uint32_t>(level[lane] != 0) << ((i + lane) % kSide);
            }
        }
        const auto columnsUsed = static_cast<std::size_t>(std::bit_width(columns));
        // Every magnitude is a whole number, level times step, and so is every
        // partial sum, all far below 2^53: the sum is exact in any order, the
        // very one RebuildBlock adds up in index order.
        double sum = 0.0;
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            sum += magnitudes[lane];
        const double bound = RebuiltBound(sum);

        alignas(64) Cells columnsDone;
        alignas(64) Cells values;
        WithConstantTerms(rows, [&]<std::size_t Terms>() __attribute__((always_inline)) {
            ColumnsTimes<Terms>(kCosines.Transposed, dequantised, columnsDone);
        });
        WithConstantTerms(columnsUsed, [&]<std::size_t Terms>() __attribute__((always_inline)) {
            RowsTimes<Terms>(kCosines.Weighted, columnsDone, values);
        });
        const Row zero{};
        const Row top = zero + 255.0;
        // Whether only the rational cells hold levels, once a pixel asks.
        int rational = -1;
        for (std::size_t i = 0; i < values.size(); i += Lanes) {
            const Row value = Load(&values[i]) + kLevelShift;
            Mask near;
            Row rounded = RoundedAwayFromHalves(value, bound, near);
            rounded = rounded < zero ? zero : rounded;
            rounded = top < rounded ? top : rounded;
            const Bytes pixels = __builtin_convertvector(__builtin_convertvector(rounded, Whole), Bytes);
            std::memcpy(&rebuilt[i], &pixels, sizeof pixels);
            if (AnyLane(near)) {
                // A flat block lands on a half at every pixel or none.
                if (rational < 0)
                    rational = OnlyRationalCells(levels) ? 1 : 0;
                for (std::size_t lane = 0; lane < Lanes; ++lane)
                    if (near[lane] != 0)
                        rebuilt[i + lane] = rational != 0
                                                ? RationalPixelOf(levels, steps.Steps, i + lane)
                                                : RebuiltPixelOf(levels, steps.Steps, i + lane, value[lane], bound);
            }
        }
    }

    // Bit v * 8 + u set where level (v, u) is not 0: the comparisons as
    // bytes of 0 or 1, eight of them gathered into one by a product whose
    // partial products never overlap.
    [[gnu::always_inline]] static std::uint64_t NonZeroCells(const LevelGrid& levels)
    {
        alignas(64) std::uint8_t flags[dct::kBlockCells];
        for (std::size_t i = 0; i < levels.size(); i += Lanes) {
            Whole level;
            std::memcpy(&level, &levels[i], sizeof level);
            const Bytes flag = __builtin_convertvector(level != 0, Bytes) & 1;
            std::memcpy(&flags[i], &flag, sizeof flag);
        }
        std::uint64_t cells = 0;
        for (std::size_t v = 0; v < kSide; ++v) {
            std::uint64_t row;
            std::memcpy(&row, &flags[v * kSide], sizeof row);
            cells |= ((row * 0x0102040810204080U) >> 56) << (v * kSide);
        }
        return cells;
    }

    [[gnu::always_inline]] static void Code(const PixelBlock& pixels, const CoderSteps& steps, CodedBlock& coded)
    {
        alignas(64) Cells coefficients;
        CoefficientsOf(pixels, coefficients);
        CodeFrom(pixels, coefficients, steps, coded);
    }

    [[gnu::always_inline]] static void CodeFrom(const PixelBlock& pixels, const Cells& coefficients,
                                                const CoderSteps& steps, CodedBlock& coded)
    {
        LevelsFrom(pixels, coefficients, steps, coded.Levels);
        coded.NonZeroPositions = InZigZagBits(NonZeroCells(coded.Levels));
        RebuiltOf(coded.Levels, steps, coded.Rebuilt);
    }
};

// SSE2 on every x86-64, and vectors of two doubles on most other processors.
void CodePortable(const PixelBlock& pixels, const CoderSteps& steps, CodedBlock& coded)
{
    Wide<2>::Code(pixels, steps, coded);
}

void QuantisePortable(const PixelBlock& pixels, const CoderSteps& steps, LevelGrid& levels)
{
    Wide<2>::LevelsOf(pixels, steps, levels);
}

void TransformPortable(const PixelBlock& pixels, BlockCoefficients& coefficients)
{
    Wide<2>::CoefficientsOf(pixels, coefficients);
}

void CodeFromPortable(const PixelBlock& pixels, const BlockCoefficients& coefficients, const CoderSteps& steps,
                      CodedBlock& coded)
{
    Wide<2>::CodeFrom(pixels, coefficients, steps, coded);
}

#if defined(__x86_64__)

[[gnu::target("avx2")]] void CodeAvx2(const PixelBlock& pixels, const CoderSteps& steps, CodedBlock& coded)
{
    Wide<4>::Code(pixels, steps, coded);
}

[[gnu::target("avx2")]] void QuantiseAvx2(const PixelBlock& pixels, const CoderSteps& steps, LevelGrid& levels)
{
    Wide<4>::LevelsOf(pixels, steps, levels);
}

[[gnu::target("avx2")]] void TransformAvx2(const PixelBlock& pixels, BlockCoefficients& coefficients)
{
    Wide<4>::CoefficientsOf(pixels, coefficients);
}

[[gnu::target("avx2")]] void CodeFromAvx2(const PixelBlock& pixels, const BlockCoefficients& coefficients,
                                          const CoderSteps& steps, CodedBlock& coded)
{
    Wide<4>::CodeFrom(pixels, coefficients, steps, coded);
}

[[gnu::target("avx512f")]] void CodeAvx512(const PixelBlock& pixels, const CoderSteps& steps, CodedBlock& coded)
{
    Wide<8>::Code(pixels, steps, coded);
}

[[gnu::target("avx512f")]] void QuantiseAvx512(const PixelBlock& pixels, const CoderSteps& steps, LevelGrid& levels)
{
    Wide<8>::LevelsOf(pixels, steps, levels);
}

[[gnu::target("avx512f")]] void TransformAvx512(const PixelBlock& pixels, BlockCoefficients& coefficients)
{
    Wide<8>::CoefficientsOf(pixels, coefficients);
}

[[gnu::target("avx512f")]] void CodeFromAvx512(const PixelBlock& pixels, const BlockCoefficients& coefficients,
                                               const CoderSteps& steps, CodedBlock& coded)
{
    Wide<8>::CodeFrom(pixels, coefficients, steps, coded);
}

#endif

} // namespace

bool Runs(BlockArithmetic arithmetic)
{
    switch (arithmetic) {
    case BlockArithmetic::Portable:
        return true;
#if defined(__x86_64__)
    case BlockArithmetic::Avx2:
        return __builtin_cpu_supports("avx2") != 0;
    case BlockArithmetic::Avx512:
        return __builtin_cpu_supports("avx512f") != 0;
#else
    case BlockArithmetic::Avx2:
    case BlockArithmetic::Avx512:
        return false;
#endif
    }
    return false;
}

BlockArithmetic WidestUpTo(BlockArithmetic widest)
{
    for (const BlockArithmetic arithmetic : {BlockArithmetic::Avx512, BlockArithmetic::Avx2})
        if (arithmetic <= widest && Runs(arithmetic))
            return arithmetic;
    return BlockArithmetic::Portable;
}

CoderSteps CoderStepsOf(const StepTable& steps)
{
    CoderSteps prepared;
    prepared.Steps = steps;
    for (std::size_t i = 0; i < steps.size(); ++i)
        prepared.AsDoubles[i] = steps[i];
    return prepared;
}

BlockCoder CoderFor(BlockArithmetic widest)
{
    switch (WidestUpTo(widest)) {
#if defined(__x86_64__)
    case BlockArithmetic::Avx512:
        return CodeAvx512;
    case BlockArithmetic::Avx2:
        return CodeAvx2;
#endif
    default:
        return CodePortable;
    }
}

BlockQuantiser QuantiserFor(BlockArithmetic widest)
{
    switch (WidestUpTo(widest)) {
#if defined(__x86_64__)
    case BlockArithmetic::Avx512:
        return QuantiseAvx512;
    case BlockArithmetic::Avx2:
        return QuantiseAvx2;
#endif
    default:
        return QuantisePortable;
    }
}

SplitCoder SplitCoderFor(BlockArithmetic widest)
{
    switch (WidestUpTo(widest)) {
#if defined(__x86_64__)
    case BlockArithmetic::Avx512:
        return {TransformAvx512, CodeFromAvx512};
    case BlockArithmetic::Avx2:
        return {TransformAvx2, CodeFromAvx2};
#endif
    default:
        return {TransformPortable, CodeFromPortable};
    }
}

} // namespace block
