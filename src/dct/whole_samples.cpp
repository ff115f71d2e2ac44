/*
 * Shifts and checks each sample in turn, giving up at the first failure.
 */
#include "dct/whole_samples.h"

#include <cmath>
#include <cstddef>

namespace dct {

std::optional<WholeSamples> WholeShifted(const SampleBlock& samples, double largest)
{
    WholeSamples shifted{};
    for (std::size_t j = 0; j < shifted.size(); ++j) {
        const double value = samples[j] - kLevelShift;
        // Written as a negation so that NaN, which compares false, is refused too.
        if (!(std::fabs(value) <= largest) || value != std::trunc(value))
            return std::nullopt;
        shifted[j] = static_cast<std::int64_t>(value);
    }
    return shifted;
}

} // namespace dct
