// The quality and the step as the student types them. Both read the same
// whatever the regional settings, and refuse anything but a plain number.
#pragma once

#include <optional>
#include <string_view>

namespace dct {

inline constexpr double kLargestStep = 10000.0;
// Below this a level of the widest row the samples allow (|C| about 6.1e9)
// could overflow to infinity; the floor leaves a margin of many powers of ten.
inline constexpr double kSmallestStep = 1e-280;

// A whole number from 1 to 100 in decimal digits only: no sign, no spaces.
// Leading zeros are allowed ("050" is 50).
std::optional<int> ParseQuality(std::string_view text);

// A plain decimal number above 0 and at most 10000 ("12", "12.5", "0.25"):
// decimal digits with at most one point, no sign, exponent, spaces, inf or
// nan. The point may open or close the number (".5", "5."), as long as there
// is a digit. Steps below kSmallestStep are refused too.
std::optional<double> ParseStep(std::string_view text);

} // namespace dct
