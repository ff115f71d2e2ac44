#pragma once

#include "dct/dct.h"

#include <benchmark/benchmark.h>

// Takes the coefficient texts and drops them, without letting the compiler
// drop their making.
class DiscardCaptions : public dct::CoefficientCaptions {
public:
    void SetCoefficientCaption(int, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};
