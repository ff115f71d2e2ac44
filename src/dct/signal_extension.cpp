#include "dct/signal_extension.h"

#include <cstddef>

namespace dct {

ExtendedRow PeriodicExtension(const SampleBlock& samples)
{
    ExtendedRow row{};
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = samples[i % samples.size()];
    return row;
}

ExtendedRow MirroredExtension(const SampleBlock& samples)
{
    ExtendedRow row{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::size_t within = i % samples.size();
        // Only the middle block runs forwards; its neighbours are its mirror.
        const bool forwards = i / samples.size() == 1;
        row[i] = samples[forwards ? within : samples.size() - 1 - within];
    }
    return row;
}

} // namespace dct
