// Whole numbers of any size, for the few exact decisions that double
// arithmetic cannot settle. Only what those decisions need: sums, products,
// doubling by shifts and the sign.
#pragma once

#include <cstdint>
#include <vector>

namespace dct {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::int64_t value); // NOLINT: a whole number is a BigInteger

    // -1, 0 or 1.
    int Sign() const;

    // This times 2^bits, bits >= 0.
    BigInteger ShiftedLeft(int bits) const;

    BigInteger operator-() const;
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);

private:
    using Digits = std::vector<std::uint32_t>;

    // The magnitude in base 2^32, least significant digit first, with no
    // leading zero digit; zero has no digits and is never negative.
    Digits magnitude_;
    bool negative_ = false;

    static BigInteger Signed(Digits magnitude, bool negative);
};

} // namespace dct
