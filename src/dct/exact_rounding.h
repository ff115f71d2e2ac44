// Rounding a computed quotient to the whole number that exact arithmetic
// gives, halves away from zero.
#pragma once

#include <cmath>
#include <cstdint>

namespace dct {

// Beyond this a double holds no halves, and soon no whole numbers either:
// the computed value is all there is.
inline constexpr double kExactRoundingLimit = 0x1p52;

// Where a half lies within bound of computed: x is the exact quotient,
// computed a double within bound of it, and compareWithHalf(odd) the sign of
// x - odd / 2, decided exactly. The halves in reach, and one more on either
// side against the roundings of computed +- bound here, are compared in a
// bisection.
template <class CompareWithHalf>
double RoundNearAHalf(double computed, double bound, CompareWithHalf compareWithHalf)
{
    const double low = computed - bound;
    const double high = computed + bound;
    if (!(std::fabs(low) < kExactRoundingLimit && std::fabs(high) < kExactRoundingLimit))
        return std::round(computed);
    // The halves m + 1/2 within [low, high], and their neighbours.
    const auto first = static_cast<std::int64_t>(std::ceil(low - 0.5)) - 1;
    const auto last = static_cast<std::int64_t>(std::floor(high - 0.5)) + 1;
    // The first m from first to last + 1 with x <= m + 1/2; x lies above
    // first - 1/2 and below last + 3/2.
    std::int64_t lo = first;
    std::int64_t hi = last + 1;
    int signAtHi = -1;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        const int sign = compareWithHalf(2 * mid + 1);
        if (sign <= 0) {
            hi = mid;
            signAtHi = sign;
        } else {
            lo = mid + 1;
        }
    }
    const bool tie = lo <= last && signAtHi == 0;
    // At the tie m + 1/2, away from zero is m + 1 above zero and m below.
    return static_cast<double>(tie && lo >= 0 ? lo + 1 : lo);
}

// The common case first, inline and without a branch the data decides: the
// whole part (a conversion toward zero) and the fraction left are exact in
// a double, and so is the fraction's distance from a half wherever that is
// small. A zero result may carry either sign.
template <class CompareWithHalf>
double RoundHalfAwayExactly(double computed, double bound, CompareWithHalf compareWithHalf)
{
    if (std::fabs(computed) < kExactRoundingLimit) {
        const auto whole = static_cast<double>(static_cast<std::int64_t>(computed));
        const double fraction = computed - whole;
        const double size = std::fabs(fraction);
        if (std::fabs(size - 0.5) > bound)
            return whole + std::copysign(static_cast<double>(size > 0.5), fraction);
    }
    return RoundNearAHalf(computed, bound, compareWithHalf);
}

} // namespace dct
