// Contrast between two colours as WCAG 2 measures it, and the choice of an
// ink that stays readable on a given background.
#pragma once

#include "drawing/colour.h"

namespace desktop {

// The contrast that thin lines and small dots need to be seen.
inline constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white, from 8-bit sRGB channels.
double RelativeLuminance(drawing::Colour colour);

// From 1 (no contrast) to 21 (black on white); symmetric in its arguments.
double ContrastRatio(drawing::Colour first, drawing::Colour second);

// preferred where it reads well enough on background; otherwise black or
// white, whichever stands out more. One of those two always reaches the
// readable contrast, whatever the background.
drawing::Colour ReadableInk(drawing::Colour preferred, drawing::Colour background);

// The colour halfway between ink and background, channel by channel rounded
// down: what stays visible as "left out" in any theme.
drawing::Colour Halfway(drawing::Colour ink, drawing::Colour background);

} // namespace desktop
