/*
 * Builds rows of eight samples by passing each index, in order, to a small function that returns
 * the sample; fixed shapes, cosines and random rows all go through that loop.
 */
#include "dct/example_signals.h"

#include <cmath>
#include <cstddef>

namespace dct {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kBlack = 0.0;
constexpr double kWhite = 255.0;
constexpr double kGrey = 128.0;
constexpr double kCosineAmplitude = 100.0;

template <class Sample>
SampleBlock EachSample(Sample sample)
{
    SampleBlock block{};
    for (std::size_t j = 0; j < block.size(); ++j)
        block[j] = sample(static_cast<int>(j));
    return block;
}

} // namespace

SampleBlock ExampleSamples(ExampleShape shape)
{
    switch (shape) {
    case ExampleShape::Flat:
        return EachSample([](int) { return kGrey; });
    case ExampleShape::Ramp:
        // kWhite is a double, so the fraction survives until the rounding: j = 1 gives 36.43,
        // stored as 36.
        return EachSample([](int j) { return std::round(j * kWhite / (kBlockLength - 1)); });
    case ExampleShape::Step:
        return EachSample([](int j) { return j < kBlockLength / 2 ? kBlack : kWhite; });
    case ExampleShape::Spike:
        return EachSample([](int j) { return j == 0 ? kWhite : kBlack; });
    case ExampleShape::Alternating:
        return EachSample([](int j) { return j % 2 == 0 ? kBlack : kWhite; });
    }
    return {};
}

SampleBlock CosineSamples(int frequency)
{
    return EachSample([frequency](int j) {
        // A swing of 100 around 128 stays within 28 to 228, so no clamping is needed.
        return std::round(kGrey + kCosineAmplitude * std::cos((2 * j + 1) * frequency * kPi / 16.0));
    });
}

SampleBlock RandomSamples(std::mt19937& engine)
{
    // Both ends are included, and each row advances the caller's engine.
    std::uniform_int_distribution<int> level(static_cast<int>(kBlack), static_cast<int>(kWhite));
    return EachSample([&](int) { return static_cast<double>(level(engine)); });
}

} // namespace dct
