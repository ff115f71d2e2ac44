/*
 * Checks how 8 × 8 blocks of numbers become grey cells, and where those cells and the coefficient
 * bars are drawn. SignedShades, MagnifiedShades and BasisImageShades turn numbers into shades
 * about mid-grey 128. DrawCellGrid and DrawBasisImages paint on a canvas that records its calls,
 * so the tests read positions and brushes back from that list. Cells are indexed row by row, y · 8
 * + x.
 */
#include "plot/block_drawings.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

using plot::BasisImageShades;
using plot::CellShades;
using plot::CellValues;
using plot::DrawBasisImages;
using plot::DrawCellGrid;
using plot::MagnifiedShades;
using plot::SignedShades;

namespace {

TEST(SignedShades, SpreadsTheLargestMagnitudeToWhiteAndBlack)
{
    CellValues values{};
    values[0] = 400.0;
    values[1] = -400.0;
    values[2] = 200.0;
    values[3] = -0.0;
    values[63] = 1.0;
    // A shade is 128 + 127 · value / largest magnitude: -400 gives 1 rather than 0, and 1.0 adds
    // just 127 / 400 = 0.32 and rounds back to 128.
    const CellShades shades = SignedShades(values);
    EXPECT_EQ(shades[0], 255);
    EXPECT_EQ(shades[1], 1);
    EXPECT_EQ(shades[2], 192); // 128 + 63.5, halves away from zero
    EXPECT_EQ(shades[3], 128);
    EXPECT_EQ(shades[63], 128);
    // With each value 0 the largest magnitude is 0 too, and the block must stay mid-grey.
    const CellShades flat = SignedShades(CellValues{});
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](int shade) { return shade == 128; }));
}

TEST(MagnifiedShades, MultipliesAroundMidGreyAndClamps)
{
    std::array<int, dct::kBlockCells> differences{};
    differences[0] = 3;
    differences[1] = -3;
    differences[2] = 20;
    differences[3] = -20;
    differences[4] = 2147483647; // no overflow on the way to the clamp
    // 8 · 3 = 24 moves a cell to 152 or 104, while 8 · 20 = 160 passes both ends, at 288 and -32,
    // and is clamped.
    const CellShades shades = MagnifiedShades(differences, 8);
    EXPECT_EQ(shades[0], 152);
    EXPECT_EQ(shades[1], 104);
    EXPECT_EQ(shades[2], 255);
    EXPECT_EQ(shades[3], 0);
    EXPECT_EQ(shades[4], 255);
    EXPECT_EQ(shades[5], 128);
}

TEST(BasisImageShades, AreTheProductsOfTwoCosines)
{
    const CellShades flat = BasisImageShades(0, 0);
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](int shade) { return shade == 255; }));
    // u = 7 changes sign at every step along a row, and v = 0 keeps every
    // row alike; its first cell is 128 + 127 cos(7π/16).
    const CellShades fastest = BasisImageShades(0, 7);
    EXPECT_EQ(fastest[0], 153);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 7; ++x) {
            const std::size_t here = static_cast<std::size_t>(y * 8 + x);
            // A negative product means that neighbours lie on opposite sides of mid-grey; x stops
            // at 6 because each step looks at x + 1.
            EXPECT_LT((fastest[here] - 128) * (fastest[here + 1] - 128), 0) << x << ',' << y;
            EXPECT_EQ(fastest[here], fastest[static_cast<std::size_t>(x)]);
        }
    // Transposed frequencies give the transposed image.
    const CellShades a = BasisImageShades(2, 5);
    const CellShades b = BasisImageShades(5, 2);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(a[static_cast<std::size_t>(y * 8 + x)], b[static_cast<std::size_t>(x * 8 + y)]);
}

TEST(DrawCellGrid, FillsSixtyFourCellsInTheLargestSquare)
{
    CellShades shades{};
    for (std::size_t i = 0; i < shades.size(); ++i)
        shades[i] = static_cast<int>(i) * 5 - 20; // below 0 and above 255 at the ends
    RecordingCanvas canvas;
    // The cell side is min(100, 80) / 8 = 10, so the square covers 80 × 80 from the top left
    // corner.
    DrawCellGrid(canvas, 100, 80, shades);
    const auto cells = canvas.Only(CanvasOp::FillRect);
    ASSERT_EQ(cells.size(), 64u);
    EXPECT_EQ(cells.front(), FillRect(0, 0, 10, 10));
    EXPECT_EQ(cells.back(), FillRect(70, 70, 80, 80));
    const auto levels = canvas.Only(CanvasOp::BrushLevel);
    EXPECT_EQ(levels.front(), BrushLevel(0));
    EXPECT_EQ(levels[10], BrushLevel(30));
    EXPECT_EQ(levels.back(), BrushLevel(255));

    // A side of 1 / 8 truncates to 0, so nothing at all is drawn.
    RecordingCanvas tiny;
    DrawCellGrid(tiny, 1, 50, shades);
    EXPECT_TRUE(tiny.calls.empty());
}

TEST(DrawBasisImages, BarsFollowTheCoefficientsAndTheLevelsKept)
{
    CellValues coefficients{};
    coefficients[0] = -300.0;
    coefficients[9] = 150.0;
    coefficients[63] = 1e-9; // too little to draw
    std::array<int, dct::kBlockCells> levels{};
    levels[0] = -19;
    RecordingCanvas canvas;
    DrawBasisImages(canvas, 400, 480, coefficients, levels);
    // 64 tiles of 64 cells, then bars only where a coefficient shows.
    std::vector<CanvasCall> bars;
    std::vector<CanvasOp> colours;
    // A bar is the call right after its black or grey brush; the tiles use BrushLevel and are
    // passed over.
    for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
        if (canvas.calls[i].op == CanvasOp::BrushBlack || canvas.calls[i].op == CanvasOp::BrushGrey) {
            colours.push_back(canvas.calls[i].op);
            bars.push_back(canvas.calls.at(i + 1));
        }
    }
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(colours, (std::vector<CanvasOp>{CanvasOp::BrushBlack, CanvasOp::BrushGrey}));
    const int full = bars[0].x2 - bars[0].x1;
    // Length follows the magnitude, so -300 gives the full bar and 150 half of it, rounded up.
    // Colour follows the level: -19 makes the bar black, 0 grey.
    EXPECT_EQ(bars[1].x2 - bars[1].x1, (full + 1) / 2);
    EXPECT_EQ(canvas.Only(CanvasOp::FillRect).size(), 64u * 64u + 2u);

    RecordingCanvas tiny;
    DrawBasisImages(tiny, 40, 40, coefficients, levels);
    EXPECT_TRUE(tiny.calls.empty());
}

// Every bar at least 4 px high, inside its own row: below its tile and
// above the next row's, in the smallest area that draws and in large ones.
TEST(DrawBasisImages, BarsAreThickEnoughToSeeAndStayInTheirRow)
{
    CellValues coefficients{};
    coefficients.fill(-50.0);
    std::array<int, dct::kBlockCells> levels{};
    for (const auto& [width, height] : {std::pair{88, 120}, {88, 200}, {176, 176}, {400, 480}}) {
        RecordingCanvas canvas;
        DrawBasisImages(canvas, width, height, coefficients, levels);
        std::vector<CanvasCall> bars;
        for (std::size_t i = 0; i + 1 < canvas.calls.size(); ++i)
            if (canvas.calls[i].op == CanvasOp::BrushGrey)
                bars.push_back(canvas.calls[i + 1]);
        ASSERT_EQ(bars.size(), 64u) << width << "x" << height;
        // The indexes below count on all tiles being filled before the bars: tile 0 ends at entry
        // 63, and the tile under it starts at entry 8 · 64 = 512.
        const auto fills = canvas.Only(CanvasOp::FillRect);
        for (std::size_t k = 0; k < bars.size(); ++k) {
            EXPECT_GE(bars[k].y2 - bars[k].y1, 4) << width << "x" << height;
            EXPECT_LE(bars[k].y2, height) << width << "x" << height;
            // The bars of row v lie between its tiles and the tiles of row v + 1.
            const auto& ownTile = fills[k * 64 + 63];
            // For whole pixels this means y1 >= y2, so a bar may touch its tile but not overlap
            // it.
            EXPECT_GT(bars[k].y1, ownTile.y2 - 1) << width << "x" << height;
            if (k + 8 < bars.size()) {
                EXPECT_LT(bars[k].y2, fills[(k + 8) * 64].y1 + 1) << width << "x" << height;
            }
        }
    }
}

} // namespace
