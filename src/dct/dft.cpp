#include "dct/dft.h"

#include <cmath>
#include <cstddef>

namespace dct {

namespace {

struct EighthTurn {
    double cosine;
    double sine;
};

// cos and sin of m * pi / 4 for m = 0..7, with the zeros and ones exact.
std::array<EighthTurn, kBlockLength> EighthTurns()
{
    const double h = std::sqrt(0.5);
    return {{{1.0, 0.0}, {h, h}, {0.0, 1.0}, {-h, h}, {-1.0, 0.0}, {-h, -h}, {0.0, -1.0}, {h, -h}}};
}

// 1/sqrt(8) as the nearest double, the same weight the DCT gives its first
// coefficient.
double Weight()
{
    return std::sqrt(0.125);
}

} // namespace

DftBlock ForwardDFT(const SampleBlock& samples)
{
    const auto turns = EighthTurns();
    const double w = Weight();
    DftBlock transform{};
    for (int k = 0; k < kBlockLength; ++k) {
        // Both sums start from +0.0, so that adding a term of -0.0 leaves a
        // vanishing part at +0.0 and its text at "0.0000".
        double real = 0.0;
        double imaginary = 0.0;
        for (int j = 0; j < kBlockLength; ++j) {
            const EighthTurn& turn = turns[static_cast<std::size_t>((j * k) % kBlockLength)];
            const double shifted = samples[static_cast<std::size_t>(j)] - kLevelShift;
            real += shifted * turn.cosine;
            imaginary -= shifted * turn.sine;
        }
        transform[static_cast<std::size_t>(k)] = {real * w, imaginary * w};
    }
    return transform;
}

} // namespace dct
