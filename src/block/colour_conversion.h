// RGB to brightness and two colour differences and back, as JFIF files
// define them, in whole numbers: the coder's arithmetic with no floating
// point, so that every value can be checked by hand.
#pragma once

#include <cstdint>

namespace block {

struct YCbCr {
    std::uint8_t Y = 0;
    std::uint8_t Cb = 0;
    std::uint8_t Cr = 0;

    bool operator==(const YCbCr&) const = default;
};

struct Rgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    bool operator==(const Rgb&) const = default;
};

// Y = 0.299 R + 0.587 G + 0.114 B (GreyOf, so a grey picture keeps its
// values), Cb = -0.168736 R - 0.331264 G + 0.5 B + 128 and
// Cr = 0.5 R - 0.418688 G - 0.081312 B + 128, each rounded to the nearest
// whole number with halves up (towards +infinity) and kept within 0..255.
YCbCr YCbCrOf(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// What a chroma sample adds to Y in each of R, G and B, rounded: since Y is
// whole, Y + 1.402 (Cr - 128) rounds to Y plus 1.402 (Cr - 128) rounded, and
// so on, so the pixels that share the sample need only add.
struct ColourOffsets {
    int R = 0;
    int G = 0;
    int B = 0;
};

ColourOffsets OffsetsOf(std::uint8_t cb, std::uint8_t cr);

// Y plus an offset, kept within 0..255.
inline std::uint8_t WithOffset(std::uint8_t y, int offset)
{
    const int value = y + offset;
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// R = Y + 1.402 (Cr - 128), G = Y - 0.344136 (Cb - 128) - 0.714136 (Cr - 128),
// B = Y + 1.772 (Cb - 128), rounded and kept as YCbCrOf does.
Rgb RgbOf(std::uint8_t y, std::uint8_t cb, std::uint8_t cr);

} // namespace block
