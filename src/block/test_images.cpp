#include "block/test_images.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace block {

namespace {

constexpr int kPaper = 236;
constexpr int kInk = 28;
constexpr int kDark = 40;
constexpr int kLight = 210;

std::uint8_t& PixelAt(GreyImage& image, int x, int y)
{
    return image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)];
}

std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Diagonal from dark top left to light bottom right, in whole numbers so it
// reads the same on every machine.
void DrawGradient(GreyImage& image)
{
    const long span = std::max(image.Width + image.Height - 2, 1);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            PixelAt(image, x, y) = Byte(static_cast<int>((x + y) * 255L / span));
}

// The boundary leans, so it crosses block edges at every offset.
void DrawEdge(GreyImage& image)
{
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            PixelAt(image, x, y) = Byte(4L * x + y < 2L * image.Width ? kDark : kLight);
}

// A woven pattern a few pixels across with a little noise on top; the engine
// is local and seeded, and only its raw output is used, which the standard
// fixes bit for bit.
void DrawTexture(GreyImage& image)
{
    std::mt19937 noise(20240611U);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const int weave = ((x / 2 + y / 3) % 2 == 0) ? 70 : -50;
            const int ripple = static_cast<int>((x * 5L + y * 3L) % 7) * 6;
            const int grain = static_cast<int>(noise() >> 27U) - 16;
            PixelAt(image, x, y) = Byte(128 + weave + ripple + grain - 18);
        }
}

void FillRect(GreyImage& image, int left, int top, int width, int height)
{
    const int right = std::min(left + width, image.Width);
    const int bottom = std::min(top + height, image.Height);
    for (int y = std::max(top, 0); y < bottom; ++y)
        for (int x = std::max(left, 0); x < right; ++x)
            PixelAt(image, x, y) = kInk;
}

// A pen stroke from (x0, y0) to (x1, y1), pen pixels square.
void DrawStroke(GreyImage& image, int x0, int y0, int x1, int y1, int pen)
{
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / steps;
        const int y = y0 + (y1 - y0) * i / steps;
        FillRect(image, x - pen / 2, y - pen / 2, pen, pen);
    }
}

// Rows of letter-like marks: upright bars, slanted strokes and cross bars,
// sized to the picture so any size shows a few lines of them.
void DrawStrokes(GreyImage& image)
{
    std::fill(image.Pixels.begin(), image.Pixels.end(), static_cast<std::uint8_t>(kPaper));
    const int glyph = std::max(image.Height / 8, 6);
    const int pen = std::max(glyph / 6, 1);
    int shape = 0;
    for (int top = glyph / 2; top + glyph <= image.Height; top += glyph * 2) {
        for (int left = glyph / 2; left + glyph <= image.Width; left += glyph, ++shape) {
            const int right = left + glyph * 2 / 3;
            const int bottom = top + glyph;
            switch (shape % 5) {
            case 0: // like "l"
                DrawStroke(image, left, top, left, bottom, pen);
                break;
            case 1: // like "v"
                DrawStroke(image, left, top + glyph / 3, (left + right) / 2, bottom, pen);
                DrawStroke(image, (left + right) / 2, bottom, right, top + glyph / 3, pen);
                break;
            case 2: // like "n"
                DrawStroke(image, left, top + glyph / 3, left, bottom, pen);
                DrawStroke(image, left, top + glyph / 3, right, top + glyph / 3, pen);
                DrawStroke(image, right, top + glyph / 3, right, bottom, pen);
                break;
            case 3: // like "t"
                DrawStroke(image, (left + right) / 2, top, (left + right) / 2, bottom, pen);
                DrawStroke(image, left, top + glyph / 3, right, top + glyph / 3, pen);
                break;
            default: // a space
                break;
            }
        }
    }
}

} // namespace

std::string_view TestImageName(TestImage image)
{
    switch (image) {
    case TestImage::Gradient:
        return "gradient";
    case TestImage::Edge:
        return "edge";
    case TestImage::Texture:
        return "texture";
    case TestImage::Strokes:
        return "strokes";
    }
    return "";
}

GreyImage MakeTestImage(TestImage kind, int width, int height)
{
    GreyImage image = BlankImage(width, height);
    switch (kind) {
    case TestImage::Gradient:
        DrawGradient(image);
        break;
    case TestImage::Edge:
        DrawEdge(image);
        break;
    case TestImage::Texture:
        DrawTexture(image);
        break;
    case TestImage::Strokes:
        DrawStrokes(image);
        break;
    }
    return image;
}

} // namespace block
