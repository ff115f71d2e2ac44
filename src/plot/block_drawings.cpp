/*
 * Turns block values into grey levels and paints them as filled rectangles. The shade functions
 * only compute levels; DrawCellGrid paints one set of them, and DrawBasisTiles paints those of
 * each basis image through the same FillCells. Tiles and bars are laid out apart, each from a
 * BasisGrid of its own built from width and height, so both calls need the same size for a bar to
 * sit under its tile.
 */
#include "plot/block_drawings.h"

#include "plot/legend_swatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::GreyOfLevel;
using drawing::PenStyle;

namespace {

constexpr int kSide = 8;
constexpr int kMid = 128;
constexpr int kSwing = 127;

std::size_t Cell(int v, int u)
{
    return static_cast<std::size_t>(v * kSide + u);
}

int Clamped(int level)
{
    return std::clamp(level, 0, 255);
}

void Frame(Canvas& canvas, int left, int top, int right, int bottom)
{
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(canvas.Black());
    canvas.MoveTo(left, top);
    canvas.LineTo(right, top);
    canvas.LineTo(right, bottom);
    canvas.LineTo(left, bottom);
    canvas.LineTo(left, top);
}

// The cells of one grid in the square of side pixels at (left, top).
void FillCells(Canvas& canvas, int left, int top, int side, const CellShades& shades)
{
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (int v = 0; v < kSide; ++v) {
        for (int u = 0; u < kSide; ++u) {
            canvas.SetBrushColor(GreyOfLevel(Clamped(shades[Cell(v, u)])));
            // Both edges are derived from side, so neighbours meet without gap or overlap and the
            // remainder is spread: a side of 30 puts the edges at 0, 3, 7, 11, 15, 18, 22, 26 and
            // 30.
            canvas.FillRect(left + u * side / kSide, top + v * side / kSide, left + (u + 1) * side / kSide,
                            top + (v + 1) * side / kSide);
        }
    }
}

} // namespace

void DrawCellGrid(Canvas& canvas, int width, int height, const CellShades& shades)
{
    const int side = std::max(0, std::min(width, height));
    if (side < 2)
        return;
    FillCells(canvas, 0, 0, side, shades);
    // Drawn last, since the cells fill the square up to its edges and would cover the frame.
    Frame(canvas, 0, 0, side - 1, side - 1);
}

CellShades SignedShades(const CellValues& values)
{
    double largest = 0.0;
    for (const double value : values)
        largest = std::max(largest, std::fabs(value));
    CellShades shades{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With a largest magnitude of 50, a value of 25 gives 63.5, rounded away from zero to 64
        // and so level 192, and -25 gives level 64. The swing of 127 keeps the levels within 1 to
        // 255.
        const double scaled = largest > 0.0 ? values[i] / largest * kSwing : 0.0;
        shades[i] = kMid + static_cast<int>(std::lround(scaled));
    }
    return shades;
}

CellShades MagnifiedShades(const std::array<int, dct::kBlockCells>& differences, int gain)
{
    CellShades shades{};
    for (std::size_t i = 0; i < differences.size(); ++i) {
        // Widened before multiplying, as gain times difference could overflow an int; a gain of 8
        // turns -20 into -32, clamped to 0.
        const long long level = kMid + static_cast<long long>(gain) * differences[i];
        shades[i] = static_cast<int>(std::clamp<long long>(level, 0, 255));
    }
    return shades;
}

CellShades BasisImageShades(int v, int u)
{
    const auto wave = [](int frequency, int position) {
        return std::cos((2 * position + 1) * frequency * std::numbers::pi / 16.0);
    };
    CellShades shades{};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            shades[Cell(y, x)] = kMid + static_cast<int>(std::lround(kSwing * wave(v, y) * wave(u, x)));
    return shades;
}

namespace {

// The thinnest bar that still reads as one on a projector.
constexpr int kThinnestBar = 4;

// Where each basis image and its bar go in an area: a quarter of the place
// below the tile for the bar and a gap, the bar never thinner than
// kThinnestBar, the tiles smaller where the bars need the room.
struct BasisGrid {
    int pitch = 0;
    int tile = 0;
    int bar = 0;
    int rowPitch = 0;

    BasisGrid(int width, int height)
    {
        // Tries the widest pitch first and narrows it until eight rows fit. At a height of 150 and
        // ample width, a pitch of 15 needs 152 pixels down and 14 needs 144, so 14 is taken.
        for (int across = std::max(0, std::min(width, height * 5 / 6) / kSide); across > 0; --across) {
            pitch = across;
            tile = pitch * 3 / 4;
            bar = std::max(kThinnestBar, pitch / 6);
            rowPitch = tile + bar + std::max(2, pitch - tile);
            if (rowPitch * kSide <= height)
                return;
        }
        tile = 0;
    }
    // Below 8 pixels some of a tile's eight cells across would have no width.
    bool Fits() const { return tile >= kSide; }
};

} // namespace

void DrawBasisTiles(Canvas& canvas, int width, int height)
{
    const BasisGrid grid(width, height);
    if (!grid.Fits())
        return;
    for (int v = 0; v < kSide; ++v)
        for (int u = 0; u < kSide; ++u)
            FillCells(canvas, u * grid.pitch, v * grid.rowPitch, grid.tile, BasisImageShades(v, u));
}

void DrawBasisBars(Canvas& canvas, int width, int height, const CellValues& coefficients,
                   const std::array<int, dct::kBlockCells>& levels)
{
    const BasisGrid grid(width, height);
    if (!grid.Fits())
        return;
    double largest = 0.0;
    for (const double value : coefficients)
        largest = std::max(largest, std::fabs(value));
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (int v = 0; v < kSide; ++v) {
        for (int u = 0; u < kSide; ++u) {
            const double share = largest > 0.0 ? std::fabs(coefficients[Cell(v, u)]) / largest : 0.0;
            const int length = static_cast<int>(std::lround(share * grid.tile));
            if (length == 0)
                continue;
            const int left = u * grid.pitch;
            // One of the gap's two or more pixels goes above the bar, which leaves at least one
            // below it.
            const int top = v * grid.rowPitch + grid.tile + 1;
            // The level picks only the ink; the length comes from the coefficient, so one whose
            // level is 0 can still show a bar.
            canvas.SetBrushColor(InkOf(canvas, (levels[Cell(v, u)] != 0 ? kKeptBar : kLeftOutBar).ink));
            canvas.FillRect(left, top, left + length, top + grid.bar);
        }
    }
}

void DrawBasisImages(Canvas& canvas, int width, int height, const CellValues& coefficients,
                     const std::array<int, dct::kBlockCells>& levels)
{
    DrawBasisTiles(canvas, width, height);
    DrawBasisBars(canvas, width, height, coefficients, levels);
}

} // namespace plot
