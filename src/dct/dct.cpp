#include "dct/dct.h"

#include "dct/number_text.h"
#include "dct/row_cosines.h"

#include <algorithm>
#include <cmath>

namespace dct {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHigherWeight = 0.5; // sqrt(1/4), the weight of coefficients 1 to 7
constexpr int kCaptionDecimals = 4;

// 1/sqrt(8) as the nearest double. Dividing 1 by sqrt(8) lands one unit lower,
// which changes the sign of some printed residues.
double FirstWeight()
{
    return std::sqrt(0.125);
}

// n * pi / 16, scaled in two exact steps so every caller rounds the same way.
double SixteenthsOfPi(double n)
{
    return n * kPi * 0.5 * 0.125;
}

double Weight(int k)
{
    return k == 0 ? FirstWeight() : kHigherWeight;
}

// cos((2x + 1) k pi / 16); at a sample position x the very value the
// transform used.
double CosineAt(int k, double x)
{
    const bool samplePosition = x >= 0.0 && x <= kBlockLength - 1.0 && x == static_cast<int>(x);
    return samplePosition ? RowCosine(k, static_cast<int>(x)) : std::cos(SixteenthsOfPi((2.0 * x + 1.0) * k));
}

} // namespace

CoefficientBlock ForwardDCT(const SampleBlock& samples)
{
    CoefficientBlock coefficients{};
    double w = FirstWeight();
    for (int k = 0; k < kBlockLength; ++k) {
        // The element itself is the accumulator: every partial sum is stored
        // as a double before the next term comes.
        double& coefficient = coefficients[static_cast<std::size_t>(k)];
        for (int j = 0; j < kBlockLength; ++j) {
            const double shifted = samples[static_cast<std::size_t>(j)] - kLevelShift;
            coefficient += RowCosine(k, j) * (shifted * w);
        }
        w = kHigherWeight;
    }
    return coefficients;
}

double WeightedBasisValue(const DctModel& model, int k, double x)
{
    return CosineAt(k, x) * (Weight(k) * model.Coefficients.at(static_cast<std::size_t>(k)));
}

double BasisCosine(int k, double x)
{
    return CosineAt(k, x);
}

} // namespace dct

void ComputeDCT(DctModel& model, dct::CoefficientCaptions& form)
{
    model.Coefficients = dct::ForwardDCT(model.Samples);
    // Captions only after every coefficient is in place, so a failing label
    // never leaves the model half computed.
    for (int k = 0; k < dct::kBlockLength; ++k)
        form.SetCoefficientCaption(k, dct::FormatFixed(model.Coefficients[static_cast<std::size_t>(k)], dct::kCaptionDecimals));
}

double EvaluateIDCT(const DctModel& model, double x)
{
    // More than eight would read past the coefficients.
    const int count = std::min(model.CoefficientCount, dct::kBlockLength);
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum = dct::WeightedBasisValue(model, i, x) + sum;
    return sum + dct::kLevelShift;
}
