// What the Image Block's magnifier works out on the window's thread at each
// new block or quality: the grey square around the block beside the colour
// one, which rebuilds the blocks of all three planes under it instead of
// reading a rebuilt picture of the whole. Run with
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true to
// interleave them.
#include "block/block_surround.h"
#include "block/colour_surround.h"
#include "block/colour_test_image.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A photograph's size: the square costs the same on any.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// A block in the middle, its whole square inside the picture.
constexpr int kCol = 250;
constexpr int kRow = 187;

const block::ColourImage& Picture()
{
    static const block::ColourImage picture = block::MakeColourTestImage(kWidth, kHeight);
    return picture;
}

int NextQuality(int quality)
{
    return quality == 10 ? 11 : 10;
}

// Grey's ×4 and ×8: 24 and 12 pixels a side.
void GreySquare(benchmark::State& state)
{
    static const block::GreyImage grey = block::GreyOfColour(Picture());
    const int side = static_cast<int>(state.range(0));
    int quality = 10;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const block::Surround square = block::SurroundOf(grey, kCol, kRow, side, dct::ScaledLuminanceTable(quality));
        if (std::count(square.Rebuilt.begin(), square.Rebuilt.end(), block::kOutsidePicture) != 0)
            state.SkipWithError("the square was not filled");
        benchmark::DoNotOptimize(square.Rebuilt.data());
    }
}
BENCHMARK(GreySquare)->Arg(24)->Arg(12)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Colour's ×1, ×4 and ×8 at 4:2:0: 104, 26 and 13 pixels a side.
void ColourSquare(benchmark::State& state)
{
    static const block::ColourPlanes planes = block::MakePlanes(Picture(), block::ChromaSampling::HalfEachWay);
    const int side = static_cast<int>(state.range(0));
    int quality = 10;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const block::ColourSurround square =
            block::ColourSurroundOf(Picture(), planes, block::ScaledColourTables(quality), kCol, kRow, side);
        if (std::count(square.Rebuilt.begin(), square.Rebuilt.end(), block::kOutsidePicture) != 0)
            state.SkipWithError("the square was not filled");
        benchmark::DoNotOptimize(square.Rebuilt.data());
    }
}
BENCHMARK(ColourSquare)->Arg(104)->Arg(26)->Arg(13)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
