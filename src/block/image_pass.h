// The whole picture through the block lesson's steps at one table: what a
// decoder would show, how far it is from the original, and what it costs.
// The rows of blocks are shared among the processor's cores, and a window
// runs the pass on a worker thread of its own, following it through the
// progress calls; every figure is the same whatever the sharing.
#pragma once

#include "block/block_coder.h"
#include "block/block_types.h"
#include "block/grey_image.h"
#include "block/grey_rows.h"
#include "block/huffman_lengths.h"
#include "block/shared_rows.h"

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
    // The original size, edge padding dropped; its pixels only when the
    // pass was asked to keep them.
    GreyImage Rebuilt;
    double Psnr = 0.0;              // dB over every pixel; +infinity when nothing differs
    std::int64_t NonZeroLevels = 0; // over all blocks, DC included
    std::int64_t Bits = 0;          // the entropy-coded scan before its last byte is padded
    // The scan's bytes as libjpeg writes them, its stuffing and filled last
    // byte included, when the pass was asked to count them.
    std::uint64_t ScanBytes = 0;
    ImageLevels Levels;             // every block's, when the pass was asked to keep them
    std::vector<int> DcLevels;      // every block's DC level, row by row, when asked for alone
};

// How a pass shares its work: results never depend on it, so only tests
// and benchmarks set it.
struct PassSharing {
    // Threads, the caller's among them; 0 for one a core.
    int Threads = 0;
    // The widest arithmetic the blocks may use: the processor's own widest
    // up to this one.
    BlockArithmetic Widest = BlockArithmetic::Avx512;
    // Threads kept for pass after pass; without them a pass starts its own.
    RowWorkers* Workers = nullptr;
};

struct ImagePassControl {
    // Called with the block rows done and the block rows in all, at every
    // ProgressEvery rows and after the last, in order; runs on the caller's
    // thread.
    std::function<void(int done, int total)> Progress;
    int ProgressEvery = 16;
    // Owned by the caller and read before each piece of a block row is
    // taken and after each progress call; once true, the pass stops and
    // returns nothing.
    const std::atomic<bool>* Cancel = nullptr;
    // Whether the result keeps every block's levels, for a file of them
    // without a second pass over the picture.
    bool KeepLevels = false;
    // Whether it keeps only the DC levels, a sixty-fourth of the room, for a
    // count of the DC differences in another order.
    bool KeepDcLevels = false;
    // Whether the result keeps the rebuilt picture's pixels: the figures
    // alone need none of them.
    bool KeepRebuilt = true;
    // When set, and the result keeps no rebuilt picture, called on the
    // caller's thread with the rebuilt picture's rows top to bottom, a band
    // of block rows at a time (count rows of the picture's width one after
    // another): a file of them is written as the pass goes, and the whole
    // rebuilt picture is never held.
    GreyRowsTaker RebuiltRows;
    // Whether it counts the bytes of the scan with the standard luminance
    // codes, whatever CodeLengths says: the size of a grey picture's file
    // without writing it.
    bool CountScanBytes = false;
    PassSharing Sharing;
    // The Huffman tables the bits are counted with: a colour picture's Cb
    // and Cr planes have their own.
    const CodeLengthTables* CodeLengths = &kLuminanceCodeLengths;
};

// Throws std::invalid_argument for an inconsistent image or a step outside 1..255.
std::optional<ImageResult> CompressImage(const GreyImage& image, const StepTable& steps,
    const ImagePassControl& control = {});

ImageLevels QuantiseImage(const GreyImage& image, const StepTable& steps, const PassSharing& sharing = {});

} // namespace block
