#include "block/quantise.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The largest and smallest doubles whose conversion to int is defined.
constexpr double kHighestLevel = std::numeric_limits<int>::max();
constexpr double kLowestLevel = std::numeric_limits<int>::min();

} // namespace

void CheckSteps(const StepTable& steps)
{
    for (const int step : steps)
        if (step < kLowestStep || step > kHighestStep)
            throw std::invalid_argument("a quantisation step outside 1..255");
}

LevelGrid Quantise(const CoefficientGrid& coefficients, const StepTable& steps)
{
    CheckSteps(steps);
    LevelGrid levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double level = std::round(coefficients[i] / steps[i]);
        // Written so that NaN fails too.
        if (!(level >= kLowestLevel && level <= kHighestLevel))
            throw std::out_of_range("a level beyond the range of int");
        levels[i] = static_cast<int>(level);
    }
    return levels;
}

CoefficientGrid Dequantise(const LevelGrid& levels, const StepTable& steps)
{
    CoefficientGrid coefficients{};
    // In double, so that no product of an int level and a step can overflow.
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        coefficients[i] = static_cast<double>(levels[i]) * steps[i];
    return coefficients;
}
