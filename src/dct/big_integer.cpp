/*
 * Does exact signed arithmetic on a list of 32-bit digits and a separate sign flag. The helpers at
 * the top work on magnitudes alone, and the operators choose between them by sign and pass the
 * digits to Signed, which settles the sign of the result. Comparison and sign tests look only at
 * digit counts and the flag, so each result must be trimmed of leading zeros before it is stored.
 */
#include "dct/big_integer.h"

#include <cstddef>

namespace dct {

namespace {

using Digits = std::vector<std::uint32_t>;
constexpr int kDigitBits = 32;

void Trim(Digits& digits)
{
    while (!digits.empty() && digits.back() == 0)
        digits.pop_back();
}

// -1, 0 or 1 as a is below, equal to or above b.
int CompareMagnitudes(const Digits& a, const Digits& b)
{
    // Counts decide only because both lists are trimmed: a longer one has a nonzero top digit and
    // so is larger.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Digits AddMagnitudes(const Digits& a, const Digits& b)
{
    const Digits& longer = a.size() >= b.size() ? a : b;
    const Digits& shorter = a.size() >= b.size() ? b : a;
    Digits sum(longer.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        // At most 1 + 2(2^32 - 1), so the 64-bit total cannot overflow and the carry is 0 or 1.
        const std::uint64_t total = carry + longer[i] + (i < shorter.size() ? shorter[i] : 0u);
        sum[i] = static_cast<std::uint32_t>(total);
        carry = total >> kDigitBits;
    }
    sum[longer.size()] = static_cast<std::uint32_t>(carry);
    Trim(sum);
    return sum;
}

// a - b for a magnitude a at least b.
Digits SubtractMagnitudes(const Digits& a, const Digits& b)
{
    Digits difference(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Never below -2^32, so adding 2^32 once brings it back into range. For 2^32 - 1, the
        // digits {0, 1} less {1} give -1, stored as 2^32 - 1 with a borrow, then 1 - 1 = 0, which
        // Trim drops.
        std::int64_t digit = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? b[i] : 0u);
        borrow = digit < 0 ? 1 : 0;
        if (digit < 0)
            digit += std::int64_t{1} << kDigitBits;
        difference[i] = static_cast<std::uint32_t>(digit);
    }
    Trim(difference);
    return difference;
}

} // namespace

BigInteger::BigInteger(std::int64_t value)
{
    negative_ = value < 0;
    // Through unsigned arithmetic, so that the most negative value has a magnitude.
    std::uint64_t magnitude = negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    while (magnitude != 0) {
        magnitude_.push_back(static_cast<std::uint32_t>(magnitude));
        magnitude >>= kDigitBits;
    }
}

BigInteger BigInteger::Signed(Digits magnitude, bool negative)
{
    BigInteger result;
    result.magnitude_ = std::move(magnitude);
    // Zero loses its sign here, so negating zero or multiplying it cannot yield a negative zero.
    result.negative_ = negative && !result.magnitude_.empty();
    return result;
}

int BigInteger::Sign() const
{
    if (magnitude_.empty())
        return 0;
    return negative_ ? -1 : 1;
}

BigInteger BigInteger::ShiftedLeft(int bits) const
{
    if (magnitude_.empty() || bits <= 0)
        return *this;
    // Whole digits of the shift become zeros at the low end, and the rest moves bits across
    // digits. Shifting 3 by 33 gives whole = 1 and part = 1, so the digits are {0, 6}, which is 6
    // * 2^32.
    const auto whole = static_cast<std::size_t>(bits / kDigitBits);
    const int part = bits % kDigitBits;
    Digits shifted(whole, 0);
    std::uint32_t carry = 0;
    for (const std::uint32_t digit : magnitude_) {
        shifted.push_back(part == 0 ? digit : (digit << part) | carry);
        // A part of 0 is kept apart because shifting a 32-bit digit by 32 is undefined.
        carry = part == 0 ? 0 : digit >> (kDigitBits - part);
    }
    shifted.push_back(carry);
    Trim(shifted);
    return Signed(std::move(shifted), negative_);
}

BigInteger BigInteger::operator-() const
{
    return Signed(magnitude_, !negative_);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b)
{
    if (a.negative_ == b.negative_)
        return BigInteger::Signed(AddMagnitudes(a.magnitude_, b.magnitude_), a.negative_);
    // Opposite signs: the larger magnitude decides the sign.
    const int order = CompareMagnitudes(a.magnitude_, b.magnitude_);
    if (order == 0)
        return {};
    return order > 0 ? BigInteger::Signed(SubtractMagnitudes(a.magnitude_, b.magnitude_), a.negative_)
                     : BigInteger::Signed(SubtractMagnitudes(b.magnitude_, a.magnitude_), b.negative_);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b)
{
    return a + -b;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b)
{
    if (a.magnitude_.empty() || b.magnitude_.empty())
        return {};
    Digits product(a.magnitude_.size() + b.magnitude_.size(), 0);
    for (std::size_t i = 0; i < a.magnitude_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.magnitude_.size(); ++j) {
            // The largest case, (2^32 - 1)^2 + 2(2^32 - 1), is exactly 2^64 - 1, so product digit
            // and carry still fit.
            const std::uint64_t total =
                static_cast<std::uint64_t>(a.magnitude_[i]) * b.magnitude_[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(total);
            carry = total >> kDigitBits;
        }
        // Stays inside product: the rows added so far are below 2^(32 (i + 1 + b's digit count)),
        // so the carry is used up by that digit.
        for (std::size_t k = i + b.magnitude_.size(); carry != 0; ++k) {
            const std::uint64_t total = static_cast<std::uint64_t>(product[k]) + carry;
            product[k] = static_cast<std::uint32_t>(total);
            carry = total >> kDigitBits;
        }
    }
    Trim(product);
    return BigInteger::Signed(std::move(product), a.negative_ != b.negative_);
}

} // namespace dct
