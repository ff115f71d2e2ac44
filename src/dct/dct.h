// The numeric heart of the program: eight samples, their orthonormal DCT-II
// coefficients, and the signal rebuilt from the first few of them.
#pragma once

#include <array>
#include <string>

namespace dct {

inline constexpr int kBlockLength = 8;
inline constexpr double kLevelShift = 128.0;

using SampleBlock = std::array<double, kBlockLength>;
using CoefficientBlock = std::array<double, kBlockLength>;

} // namespace dct

// The state of one row lesson. The window owns the program's own model: only
// it writes Samples and CoefficientCount there, and only ComputeDCT writes its
// Coefficients. Lessons may build models of their own and set any field.
struct DctModel {
    dct::SampleBlock Samples{};
    dct::CoefficientBlock Coefficients{};
    int CoefficientCount = dct::kBlockLength;
};

namespace dct {

// Whatever shows the coefficient texts: label k receives coefficient k.
class CoefficientCaptions {
public:
    virtual void SetCoefficientCaption(int k, const std::string& text) = 0;

protected:
    ~CoefficientCaptions() = default;
};

// The eight coefficients of samples, summed in the one order every printed
// digit of the program depends on.
CoefficientBlock ForwardDCT(const SampleBlock& samples);

} // namespace dct

// Recomputes all of the model's Coefficients from its Samples, then writes
// each one with four decimals into the captions.
void ComputeDCT(DctModel& model, dct::CoefficientCaptions& form);

// The signal rebuilt at position x (0 = first sample, 7 = last) from the
// model's first CoefficientCount coefficients, with the level shift added back.
double EvaluateIDCT(const DctModel& model, double x);

namespace dct {

// Coefficient k's part of the rebuilt signal at position x, without the level
// shift: its basis cosine weighted by the coefficient. EvaluateIDCT adds up
// exactly these values, so they sum to its result to the last bit.
double WeightedBasisValue(const DctModel& model, int k, double x);

// Coefficient k's basis cosine itself at position x, cos((2x + 1)·k·π/16):
// amplitude 1 whatever the coefficient, 1 everywhere for k = 0.
double BasisCosine(int k, double x);

} // namespace dct
