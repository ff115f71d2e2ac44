// Number texts that read the same whatever the user's regional settings:
// "." as decimal point, no grouping, and the minus sign of a negative value
// kept even when it rounds to zero.
#pragma once

#include <string>

// Fixed-point notation with exactly `decimals` digits after the point,
// correctly rounded, like printf's "%.*f" in the C locale.
std::string FormatFixed(double value, int decimals);
