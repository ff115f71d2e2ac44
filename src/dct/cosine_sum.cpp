#include "dct/cosine_sum.h"

#include <cstddef>

namespace dct {

namespace {

// The sign of a sum is found through the chain of square roots the cosines
// live in: r = c_4 = sqrt(2), c_2 = sqrt(2 + r), c_1 = sqrt(2 + c_2). Every
// level holds a + b * root with a and b one level down, and
// sign(a + b root) = sign(a) when a and b agree (or b is 0), else
// sign(a) * sign(a^2 - b^2 root^2), which is one level down again.

// The sign of a + b root from the signs of a and b, and, only when they
// differ, the sign of a^2 - b^2 root^2.
template <class SquaresCompared>
int SignOfSum(int a, int b, SquaresCompared squaresCompared)
{
    if (b == 0)
        return a;
    if (a == 0 || a == b)
        return b;
    return a * squaresCompared();
}

// a + b sqrt(2).
struct WithRootTwo {
    BigInteger a;
    BigInteger b;
};

WithRootTwo operator+(const WithRootTwo& x, const WithRootTwo& y)
{
    return {x.a + y.a, x.b + y.b};
}

WithRootTwo operator-(const WithRootTwo& x, const WithRootTwo& y)
{
    return {x.a - y.a, x.b - y.b};
}

WithRootTwo operator*(const WithRootTwo& x, const WithRootTwo& y)
{
    return {x.a * y.a + (x.b * y.b).ShiftedLeft(1), x.a * y.b + x.b * y.a};
}

int Sign(const WithRootTwo& x)
{
    return SignOfSum(x.a.Sign(), x.b.Sign(), [&] { return (x.a * x.a - (x.b * x.b).ShiftedLeft(1)).Sign(); });
}

// a + b c_2, with c_2^2 = 2 + sqrt(2).
struct WithCosineTwo {
    WithRootTwo a;
    WithRootTwo b;
};

WithRootTwo CosineTwoSquared()
{
    return {2, 1};
}

int Sign(const WithCosineTwo& x)
{
    return SignOfSum(Sign(x.a), Sign(x.b), [&] { return Sign(x.a * x.a - x.b * x.b * CosineTwoSquared()); });
}

WithCosineTwo operator-(const WithCosineTwo& x, const WithCosineTwo& y)
{
    return {x.a - y.a, x.b - y.b};
}

WithCosineTwo operator*(const WithCosineTwo& x, const WithCosineTwo& y)
{
    return {x.a * y.a + x.b * y.b * CosineTwoSquared(), x.a * y.b + x.b * y.a};
}

// a + b c_1, with c_1^2 = 2 + c_2.
int SignWithCosineOne(const WithCosineTwo& a, const WithCosineTwo& b)
{
    const WithCosineTwo cosineOneSquared{{2, 0}, {1, 0}};
    return SignOfSum(Sign(a), Sign(b), [&] { return Sign(a * a - b * b * cosineOneSquared); });
}

// c_n folded onto the basis: the index 0..7 and the sign, or none for
// c_8 = 0; c_0 = 2 comes back as index 0 with a factor 2.
struct Folded {
    int index;
    int factor;
};

Folded Fold(int n)
{
    // c_n has period 32 and is even; c_(16 - n) = -c_n.
    n %= 32;
    if (n < 0)
        n += 32;
    if (n > 16)
        n = 32 - n;
    int sign = 1;
    if (n > 8) {
        n = 16 - n;
        sign = -1;
    }
    if (n == 8)
        return {0, 0};
    return {n, n == 0 ? 2 * sign : sign};
}

int SignOfBasisSum(const std::array<BigInteger, 8>& t)
{
    // In the chain: c_3 = c_1 (c_2 - 1), c_5 = c_1 (r - c_2 + 1),
    // c_6 = c_2 (r - 1), c_7 = c_1 (c_2 r - r - 1).
    const WithCosineTwo even{{t[0], t[4]}, {t[2] - t[6], t[6]}};
    const WithCosineTwo odd{{t[1] - t[3] + t[5] - t[7], t[5] - t[7]}, {t[3] - t[5], t[7]}};
    return SignWithCosineOne(even, odd);
}

} // namespace

void ExactCosineSum::Add(int n, const BigInteger& times)
{
    const Folded folded = Fold(n);
    if (folded.factor != 0)
        times_[static_cast<std::size_t>(folded.index)] =
            times_[static_cast<std::size_t>(folded.index)] + times * BigInteger(folded.factor);
}

ExactCosineSum ExactCosineSum::operator+(const ExactCosineSum& other) const
{
    ExactCosineSum sum;
    for (std::size_t m = 0; m < times_.size(); ++m)
        sum.times_[m] = times_[m] + other.times_[m];
    return sum;
}

ExactCosineSum ExactCosineSum::operator*(const ExactCosineSum& other) const
{
    // c_m c_n = c_(m+n) + c_(m-n); the basis' first element is 1, not c_0.
    ExactCosineSum product;
    for (int m = 0; m < 8; ++m)
        for (int n = 0; n < 8; ++n) {
            const BigInteger times = times_[static_cast<std::size_t>(m)] * other.times_[static_cast<std::size_t>(n)];
            if (times.Sign() == 0)
                continue;
            if (m == 0 || n == 0) {
                product.times_[static_cast<std::size_t>(m + n)] = product.times_[static_cast<std::size_t>(m + n)] + times;
            } else {
                product.Add(m + n, times);
                product.Add(m - n, times);
            }
        }
    return product;
}

ExactCosineSum ExactCosineSum::ShiftedLeft(int bits) const
{
    ExactCosineSum shifted;
    for (std::size_t m = 0; m < times_.size(); ++m)
        shifted.times_[m] = times_[m].ShiftedLeft(bits);
    return shifted;
}

int ExactCosineSum::CompareWith(const BigInteger& target) const
{
    std::array<BigInteger, 8> t = times_;
    t[0] = t[0] - target;
    return SignOfBasisSum(t);
}

void CosineSum::Add(int n, std::int64_t times)
{
    const Folded folded = Fold(n);
    times_[static_cast<std::size_t>(folded.index)] += folded.factor * times;
}

ExactCosineSum CosineSum::Exact() const
{
    std::array<BigInteger, 8> t;
    for (std::size_t m = 0; m < t.size(); ++m)
        t[m] = BigInteger(times_[m]);
    return ExactCosineSum(t);
}

int CosineSum::CompareWith(const BigInteger& target, int shift) const
{
    return Exact().ShiftedLeft(shift).CompareWith(target);
}

} // namespace dct
