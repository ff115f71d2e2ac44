/*
 * Derives contrast from linearised channels: ReadableInk compares ContrastRatio results, each
 * built on two RelativeLuminance values, while Halfway averages the raw channels.
 */
#include "desktop/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double LinearChannel(int channel)
{
    // A channel outside the 8-bit range counts as the nearest end, so 300 is read as 255.
    const double value = std::clamp(channel, 0, 255) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green) +
           0.0722 * LinearChannel(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, and the 0.05 keeps black from dividing by zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableInk(Rgb preferred, Rgb background)
{
    if (ContrastRatio(preferred, background) >= kReadableContrast)
        return preferred;
    constexpr Rgb kBlack{0, 0, 0};
    constexpr Rgb kWhite{255, 255, 255};
    return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
}

Rgb Halfway(Rgb ink, Rgb background)
{
    return {(ink.red + background.red) / 2, (ink.green + background.green) / 2, (ink.blue + background.blue) / 2};
}
