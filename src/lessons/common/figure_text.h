// The numbers the windows put in words, all alike: the decimal point "."
// whatever the user's regional settings, errors to four decimals as the
// coefficients are shown, shares in percent to two.
#pragma once

#include "dct/exact_shares.h"

#include <QString>

#include <optional>

namespace lessons {

inline constexpr int kValueDecimals = 4;

// value with exactly decimals digits after the point.
QString FixedText(double value, int decimals = kValueDecimals);

// A PSNR in dB to two decimals, as "31.02 dB"; "no difference" for none.
QString PsnrText(double psnr);

// A share in percent, as "98.84 %"; a dash where there is none.
QString PercentText(const std::optional<double>& percent);

} // namespace lessons
