#include "block/colour_test_image.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace block {

namespace {

struct Paint {
    int R, G, B;
};

constexpr Paint kRed{220, 20, 30};
constexpr Paint kLines[] = {{255, 230, 0}, {0, 200, 60}, {255, 0, 255}, {0, 255, 255}};

std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

void Put(ColourImage& image, int x, int y, Paint paint)
{
    const std::size_t at = image.IndexOf(x, y);
    image.Pixels[at] = Byte(paint.R);
    image.Pixels[at + 1] = Byte(paint.G);
    image.Pixels[at + 2] = Byte(paint.B);
}

// Blue that turns to teal down the picture and to violet across it.
Paint Wash(const ColourImage& image, int x, int y)
{
    const int across = x * 80 / std::max(image.Width, 1);
    const int down = y * 90 / std::max(image.Height, 1);
    return {20 + across, 40 + down, 200 - across / 2};
}

// Strokes two or three pixels wide that lean, so they cross every place of
// a 2x2 square and every block edge; lines one pixel wide every 11 rows.
bool OnStroke(int x, int y)
{
    const int lean = (2 * x + y) % 23;
    const int steep = (x - 3 * y % 29 + 29 * 64) % 29;
    return lean < 3 || steep < 2;
}

// Discs whose colour fades out over their radius into the wash.
Paint WithDiscs(const ColourImage& image, int x, int y, Paint paint)
{
    const int side = std::max(std::min(image.Width, image.Height), 1);
    const struct {
        int X, Y, Radius;
        Paint Colour;
    } discs[] = {{image.Width / 3, image.Height / 2, side / 3, {230, 160, 40}},
                 {2 * image.Width / 3, image.Height / 3, side / 4, {60, 170, 70}}};
    for (const auto& disc : discs) {
        const long dx = x - disc.X;
        const long dy = y - disc.Y;
        const long radius = std::max(disc.Radius, 1);
        const long inside = radius * radius - (dx * dx + dy * dy);
        if (inside <= 0)
            continue;
        const long share = inside * 256 / (radius * radius);
        const auto mix = [share](int from, int to) { return static_cast<int>((from * (256 - share) + to * share) / 256); };
        paint = {mix(paint.R, disc.Colour.R), mix(paint.G, disc.Colour.G), mix(paint.B, disc.Colour.B)};
    }
    return paint;
}

} // namespace

ColourImage MakeColourTestImage(int width, int height, ColourTestImage kind)
{
    ColourImage image = BlankColourImage(width, height);
    // Local and seeded; only the engine's raw output is used, which the
    // standard fixes bit for bit.
    std::mt19937 noise(20261226U);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const int grain = static_cast<int>(noise() >> 28U) - 8;
            Paint paint = Wash(image, x, y);
            if (kind == ColourTestImage::Wash)
                paint = WithDiscs(image, x, y, paint);
            else if (OnStroke(x, y))
                paint = kRed;
            else if (y % 11 == 5)
                paint = kLines[static_cast<std::size_t>(x / 9 % 4)];
            Put(image, x, y, {paint.R + grain, paint.G + grain, paint.B + grain});
        }
    return image;
}

} // namespace block
