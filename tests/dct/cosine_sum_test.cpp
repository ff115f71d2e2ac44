// Exact signs of sums of the cosines c_n = 2 cos(n pi / 16), where a double
// cannot tell: the near misses were found by an integer-relation search and
// their signs read at 80 digits.
#include "dct/cosine_sum.h"
#include "dct/row_cosines.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

// times[0] counts 1 (not c_0 = 2), times[m] counts c_m.
dct::CosineSum SumOf(const std::array<std::int64_t, 8>& times)
{
    dct::CosineSum sum;
    sum.Add(4, 0);
    for (int m = 1; m < 8; ++m)
        sum.Add(m, times[static_cast<std::size_t>(m)]);
    return sum;
}

int SignOf(const std::array<std::int64_t, 8>& times)
{
    // The whole part is moved to the other side as the target.
    return SumOf(times).CompareWith(dct::BigInteger(-times[0]));
}

std::array<std::int64_t, 8> Negated(std::array<std::int64_t, 8> times)
{
    for (auto& t : times)
        t = -t;
    return times;
}

TEST(CosineSum, DecidesTheSignOfSumsFarCloserToZeroThanADoubleResolves)
{
    const struct {
        std::array<std::int64_t, 8> times;
        int sign;
    } cases[] = {
        {{94, -37, 66, -248, 48, 167, 1, 38}, -1},            // -5.7e-15
        {{-122, 167, -131, -92, 71, 30, 31, 82}, 1},          // 3.8e-18
        {{400, 28, 264, 312, -311, -1095, 764, -999}, -1},    // -1.1e-22
        {{-140, 0, 0, 0, 99, 0, 0, 0}, 1},                    // 99 sqrt 2 - 140
        {{-665857, 0, 0, 0, 470832, 0, 0, 0}, -1},            // -7.5e-7
        {{-124388409, 63412661, 0, 0, 0, 0, 0, 0}, -1},       // c_1 from below
        {{-141209977, 71988222, 0, 0, 0, 0, 0, 0}, 1},        // and above
        {{-13168022, 0, 0, 0, 0, 0, 0, 33748527}, -1},        // c_7
        {{-142392107, 0, 77062053, 0, 0, 0, 0, 0}, 1},        // c_2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SignOf(c.times), c.sign) << c.times[0] << ", " << c.times[1];
        EXPECT_EQ(SignOf(Negated(c.times)), -c.sign) << c.times[0] << ", " << c.times[1];
    }
}

TEST(CosineSum, FindsExactZerosWhateverTheAngleSaysOfTheSameCosine)
{
    const struct {
        int n;
        std::int64_t times;
        int other;
        std::int64_t otherTimes;
        std::int64_t target;
    } cases[] = {
        {3, 1, 13, 1, 0},        // c_13 = -c_3
        {3, 1, 29, -1, 0},       // c_29 = c_3
        {0, 7, 8, 9, 14},        // c_0 = 2, c_8 = 0
        {16, 1, 32, 1, 0},       // -2 + 2
        {-5, 3, 5, -3, 0},       // even
        {20, 2, 12, -2, 0},      // c_20 = c_12
        {4, 2, 12, 2, 0},        // c_12 = -c_4
    };
    for (const auto& c : cases) {
        dct::CosineSum sum;
        sum.Add(c.n, c.times);
        sum.Add(c.other, c.otherTimes);
        EXPECT_EQ(sum.CompareWith(dct::BigInteger(c.target)), 0) << c.n << " and " << c.other;
        EXPECT_EQ(sum.CompareWith(dct::BigInteger(c.target + 1)), -1) << c.n << " and " << c.other;
        EXPECT_EQ(sum.CompareWith(dct::BigInteger(c.target - 1)), 1) << c.n << " and " << c.other;
    }
}

TEST(CosineSum, AgreesWithLongDoubleWhereThatIsClear)
{
    std::mt19937 engine(5U);
    std::uniform_int_distribution<std::int64_t> times(-1000000, 1000000);
    for (int trial = 0; trial < 2000; ++trial) {
        dct::CosineSum sum;
        long double value = 0.0L;
        for (int term = 0; term < 6; ++term) {
            const int n = static_cast<int>(engine() % 64) - 32;
            const std::int64_t t = times(engine);
            sum.Add(n, t);
            value += t * 2.0L * std::cos(n * std::numbers::pi_v<long double> / 16);
        }
        const std::int64_t target = times(engine);
        const int shift = static_cast<int>(engine() % 3);
        value = std::ldexp(value, shift) - target;
        if (std::fabs(value) < 1e-6L)
            continue;
        EXPECT_EQ(sum.CompareWith(dct::BigInteger(target), shift), value > 0 ? 1 : -1) << trial;
    }
}

TEST(CosineSum, ScalesByPowersOfTwoBeyondSixtyFourBits)
{
    // 2^200 (c_4 - 1) against 2^200 * 0.414...: 99 c_4 - 140 > 0 as before,
    // however far both sides are scaled.
    dct::CosineSum sum;
    sum.Add(4, 99);
    EXPECT_EQ(sum.CompareWith(dct::BigInteger(140).ShiftedLeft(200), 200), 1);
    EXPECT_EQ(sum.CompareWith(dct::BigInteger(141).ShiftedLeft(200), 200), -1);
    EXPECT_EQ(sum.CompareWith(dct::BigInteger(std::numeric_limits<std::int64_t>::min()).ShiftedLeft(77), 3), 1);
}

// The error bounds of the levels' exact decisions take the table's cosines
// within 2^-48 of the true ones (the angles are scaled in doubles first).
TEST(RowCosines, LieWithinTheBoundTheExactDecisionsAssume)
{
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 8; ++j) {
            const long double truth = std::cos((2 * j + 1) * k * std::numbers::pi_v<long double> / 16);
            EXPECT_LE(std::fabs(dct::RowCosine(k, j) - truth), std::ldexp(1.0L, -48)) << k << ", " << j;
        }
}

} // namespace
