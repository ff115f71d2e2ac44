/*
 * Switches map a sampling to its name and to its pixel counts; the way back from a name compares
 * it with what the first switch gives, so the spellings stand in one place.
 */
#include "block/chroma_subsampling.h"

namespace block {

std::string_view ChromaSamplingName(ChromaSampling sampling)
{
    switch (sampling) {
    case ChromaSampling::HalfAcross:
        return "4:2:2";
    case ChromaSampling::HalfEachWay:
        return "4:2:0";
    case ChromaSampling::Full:
        break;
    }
    // Full breaks out to here, so a value outside the enum reads as 4:4:4 too.
    return "4:4:4";
}

std::optional<ChromaSampling> ChromaSamplingNamed(std::string_view name)
{
    for (const ChromaSampling sampling : kChromaSamplings)
        if (name == ChromaSamplingName(sampling))
            return sampling;
    return std::nullopt;
}

SharedPixels SharedBy(ChromaSampling sampling)
{
    switch (sampling) {
    case ChromaSampling::HalfAcross:
        return {2, 1};
    case ChromaSampling::HalfEachWay:
        return {2, 2};
    case ChromaSampling::Full:
        break;
    }
    return {1, 1};
}

} // namespace block
