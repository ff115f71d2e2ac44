// A grey picture through many tables at once, for a curve of what each
// costs and how close it stays: each block is transformed once and coded at
// every table, and at each the figures are those the whole-picture pass
// gives (the very bits), with the bytes of its scan, but no rebuilt picture
// or levels are kept.
#pragma once

#include "block/block_coder.h"
#include "block/block_types.h"
#include "block/grey_image.h"
#include "block/image_pass.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace block {

struct SweptFigures {
    // Over every pixel of the picture, as the pass adds them up.
    std::uint64_t SquaredErrors = 0;
    double Psnr = 0.0;
    // The scan's bits before its last byte is filled, and its bytes as
    // libjpeg writes them, stuffing and filling included.
    std::int64_t Bits = 0;
    std::uint64_t ScanBytes = 0;
};

struct SweepControl {
    // Called on the caller's thread with the block rows done and the rows in
    // all; returning false stops the sweep.
    std::function<bool(int done, int total)> Progress;
    // Read before each block row is taken; once true the sweep stops.
    const std::atomic<bool>* Cancel = nullptr;
    PassSharing Sharing;
};

// The figures at each table, in the tables' order, or nothing once stopped.
// Throws std::invalid_argument for an inconsistent image or a step outside
// 1..255.
std::optional<std::vector<SweptFigures>> SweepTables(const GreyImage& image, const std::vector<StepTable>& tables,
                                                     const SweepControl& control = {});

} // namespace block
