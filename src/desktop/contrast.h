// Contrast between two colours as WCAG 2 measures it, and the choice of an
// ink that stays readable on a given background.
#pragma once

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The contrast that thin lines and small dots need to be seen.
inline constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white, from 8-bit sRGB channels.
double RelativeLuminance(Rgb colour);

// From 1 (no contrast) to 21 (black on white); symmetric in its arguments.
double ContrastRatio(Rgb first, Rgb second);

// preferred where it reads well enough on background; otherwise black or
// white, whichever stands out more. One of those two always reaches the
// readable contrast, whatever the background.
Rgb ReadableInk(Rgb preferred, Rgb background);

// The colour halfway between ink and background, channel by channel rounded
// down: what stays visible as "left out" in any theme.
Rgb Halfway(Rgb ink, Rgb background);
