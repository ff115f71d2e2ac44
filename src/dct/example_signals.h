// The classic signals a lesson starts from, each a full set of eight samples.
#pragma once

#include "dct/dct.h"

#include <array>
#include <random>

namespace dct {


enum class ExampleShape {
    Flat,        // all 128: nothing but coefficient 0, and that is 0
    Ramp,        // 0 to 255 in even steps, rounded
    Step,        // four 0, four 255
    Spike,       // 255, then zeros
    Alternating, // 0, 255, 0, ...: all in coefficient 7 and the mean
};

SampleBlock ExampleSamples(ExampleShape shape);

inline constexpr int kLowestCosineFrequency = 1;
inline constexpr int kHighestCosineFrequency = kBlockLength - 1;

// 128 + 100·cos((2j + 1)·k·π/16), rounded: exactly the cosine of
// coefficient k, which then stands out alone.
SampleBlock CosineSamples(int frequency);

// Eight whole numbers from 0 to 255, each as likely as any other.
SampleBlock RandomSamples(std::mt19937& engine);

} // namespace dct
