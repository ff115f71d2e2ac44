// How much of the colour a JPEG file keeps: Cb and Cr at full resolution
// (4:4:4), shared by two pixels across (4:2:2) or by a 2x2 square (4:2:0),
// and the sampling factors a file's frame gives its components for that.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace block {

enum class ChromaSampling {
    Full,          // 4:4:4
    HalfAcross,    // 4:2:2
    HalfEachWay,   // 4:2:0
};

inline constexpr std::array<ChromaSampling, 3> kChromaSamplings{
    ChromaSampling::Full, ChromaSampling::HalfAcross, ChromaSampling::HalfEachWay};

// "4:4:4", "4:2:2", "4:2:0".
std::string_view ChromaSamplingName(ChromaSampling sampling);
// The sampling of that name, or nothing.
std::optional<ChromaSampling> ChromaSamplingNamed(std::string_view name);

// Pixels across and down that share one Cb and one Cr sample: Y's sampling
// factors in the file, the colour differences' being 1 and 1.
struct SharedPixels {
    int Across = 1;
    int Down = 1;
};

SharedPixels SharedBy(ChromaSampling sampling);

} // namespace block
