// The numeric heart of the program: eight samples, their orthonormal DCT-II
// coefficients, and the signal rebuilt from the first few of them.
#pragma once

#include <array>
#include <string>

inline constexpr int kBlockLength = 8;
inline constexpr double kLevelShift = 128.0;

// Shared state of the running program. Only the main window writes Samples and
// CoefficientCount; only ComputeDCT writes Coefficients.
extern std::array<double, kBlockLength> Samples;
extern std::array<double, kBlockLength> Coefficients;
extern int CoefficientCount;

// Whatever shows the coefficient texts: label k receives coefficient k.
class CoefficientCaptions {
public:
    virtual void SetCoefficientCaption(int k, const std::string& text) = 0;

protected:
    ~CoefficientCaptions() = default;
};

// Recomputes all Coefficients from Samples, then writes each one with four
// decimals into the captions.
void ComputeDCT(CoefficientCaptions& form);

// The signal rebuilt at position x (0 = first sample, 7 = last) from the first
// CoefficientCount coefficients, with the level shift added back.
double EvaluateIDCT(double x);

// Coefficient k's part of the rebuilt signal at position x, without the level
// shift: its basis cosine weighted by the coefficient. EvaluateIDCT adds up
// exactly these values, so they sum to its result to the last bit.
double WeightedBasisValue(int k, double x);

// Puts the state back to what the program starts with.
void ResetDctState();
