// The whole picture through the block lesson's steps at one table: what a
// decoder would show, how far it is from the original, and what it costs.
// Plain and single-threaded, so that a window can run it on a worker thread
// of its own and follow it through the progress calls.
#pragma once

#include "block/block_types.h"
#include "block/grey_image.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace block {

// The levels of every block, row by row of blocks, each grid row by row:
// what a file written from the lesson's own levels carries.
struct ImageLevels {
    int Across = 0;
    int Down = 0;
    std::vector<LevelGrid> Blocks;
};

struct ImageResult {
    GreyImage Rebuilt;              // the original size, edge padding dropped
    double Psnr = 0.0;              // dB over every pixel; +infinity when nothing differs
    std::int64_t NonZeroLevels = 0; // over all blocks, DC included
    std::int64_t Bits = 0;          // the entropy-coded scan before its last byte is padded
    ImageLevels Levels;             // every block's, when the pass was asked to keep them
};

struct ImagePassControl {
    // Called with the block rows done and the block rows in all, after every
    // ProgressEvery rows and after the last; runs on the caller's thread.
    std::function<void(int done, int total)> Progress;
    int ProgressEvery = 16;
    // Owned by the caller and read before each block row; once true, the
    // pass stops and returns nothing.
    const std::atomic<bool>* Cancel = nullptr;
    // Whether the result keeps every block's levels, for a file of them
    // without a second pass over the picture.
    bool KeepLevels = false;
};

// Throws std::invalid_argument for an inconsistent image or a step outside 1..255.
std::optional<ImageResult> CompressImage(const GreyImage& image, const StepTable& steps,
    const ImagePassControl& control = {});

ImageLevels QuantiseImage(const GreyImage& image, const StepTable& steps);

} // namespace block
