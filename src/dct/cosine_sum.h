// Exact numbers of the transforms: whole multiples of the cosines
// c_n = 2 cos(n pi / 16). Every coefficient of the row and of the block, and
// every value rebuilt from whole levels times whole steps, is such a sum
// after scaling by a power of two, so it can be compared with a rational
// number exactly instead of through a double that lands a hair beside it.
#pragma once

#include "dct/big_integer.h"

#include <array>
#include <cstdint>

namespace dct {

// The transform's weighted cosine w_k cos((2j + 1) k pi / 16) is
// (1/2) cos(A pi / 16) = c_A / 4 with A = (2j + 1) k, and A = 4 for k = 0,
// whose weight 1/sqrt(8) is (1/2) cos(pi / 4). This is that A.
constexpr int WeightedCosineAngle(int k, int j)
{
    return k == 0 ? 4 : (2 * j + 1) * k;
}

// A sum of whole multiples of 1, c_1, ..., c_7 with whole numbers of any
// size: products of sums, for the figures built of squares.
class ExactCosineSum {
public:
    ExactCosineSum() = default;
    explicit ExactCosineSum(const std::array<BigInteger, 8>& times) : times_(times) {}

    // Adds times * c_n, for any whole n.
    void Add(int n, const BigInteger& times);

    ExactCosineSum operator+(const ExactCosineSum& other) const;
    ExactCosineSum operator*(const ExactCosineSum& other) const;
    ExactCosineSum ShiftedLeft(int bits) const;

    // The sign of sum - target, decided exactly.
    int CompareWith(const BigInteger& target) const;

private:
    std::array<BigInteger, 8> times_{};
};

class CosineSum {
public:
    // Adds times * c_n, for any whole n (c_0 = 2, c_8 = 0).
    void Add(int n, std::int64_t times);

    // The sign of 2^shift * sum - target, decided exactly (shift >= 0).
    int CompareWith(const BigInteger& target, int shift = 0) const;

    ExactCosineSum Exact() const;

private:
    // Of 1, c_1, ..., c_7: these eight are linearly independent over the
    // rationals, so a sum is zero only when every one of them is.
    std::array<std::int64_t, 8> times_{};
};

} // namespace dct
