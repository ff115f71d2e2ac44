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
#include "block/scan_bytes.h"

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

// One table's share of one stretch of a scan: a row of blocks, or a band of
// MCU rows.
struct StretchAtTable {
    std::uint64_t SquaredErrors = 0;
    ScanStretch Scan;
};

// Runs work on each stretch 0 to stretches - 1, shared among threads as
// control asks, each filling in every table's share of its stretch, then adds
// up each table's figures over the stretches in order, the PSNR over values
// (the picture's pixels, or three values a pixel in colour). Progress counts
// the stretches; nothing once stopped.
std::optional<std::vector<SweptFigures>> SweepStretches(int stretches, std::size_t tables, std::uint64_t values,
                                                        const SweepControl& control,
                                                        const std::function<void(int stretch, std::vector<StretchAtTable>& out)>& work);

// The figures at each table, in the tables' order, or nothing once stopped.
// Throws std::invalid_argument for an inconsistent image or a step outside
// 1..255.
std::optional<std::vector<SweptFigures>> SweepTables(const GreyImage& image, const std::vector<StepTable>& tables,
                                                     const SweepControl& control = {});

} // namespace block
