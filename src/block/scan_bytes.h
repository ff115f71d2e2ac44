// The bytes of a baseline scan coded with the standard's tables, luminance's
// or, for a colour scan's Cb and Cr, chrominance's, as libjpeg writes them, counted without writing them: the codes' bits packed
// into bytes, a 0x00 stuffed after every 0xFF, and the last byte filled out
// with ones. A scan is counted in stretches, such as its rows of blocks,
// each coded on its own before the bits ahead of it are known: where a
// stretch's bytes begin depends only on how many bits ahead of it are left
// over from a whole byte, so a stretch keeps what it gives for each of the
// eight.
#pragma once

#include "block/block_types.h"

#include <array>
#include <cstdint>

namespace block {

// A component's Huffman codes and their lengths, by symbol.
struct ScanCodes {
    std::array<std::uint32_t, 256> Dc{};
    std::array<std::uint32_t, 256> Ac{};
    std::array<int, 256> DcLengths{};
    std::array<int, 256> AcLengths{};
};

// The standard's tables: luminance's for grey and Y, chrominance's for Cb
// and Cr.
const ScanCodes& LuminanceScanCodes();
const ScanCodes& ChrominanceScanCodes();

struct ScanStretch {
    std::int64_t Bits = 0;
    // The bytes 0xFF made wholly of its bits, when it starts after n bits of
    // a byte, for n = 0 to 7.
    std::array<std::uint32_t, 8> WholeFfBytes{};
    // Its first min(Bits, 8) bits and its last min(Bits, 7), as the low bits.
    std::uint32_t Head = 0;
    std::uint32_t Tail = 0;
};

class ScanStretchWriter {
public:
    // A block's codes, its DC as a difference from previousDc and its AC
    // levels in zig-zag order, as CodableBlockBitsOf counts them: the
    // zig-zag positions of the levels that are not 0 in nonZeroPositions;
    // with the codes given, else luminance's.
    void PutBlock(const LevelGrid& levels, std::uint64_t nonZeroPositions, int previousDc);
    void PutBlock(const LevelGrid& levels, std::uint64_t nonZeroPositions, int previousDc, const ScanCodes& codes);
    ScanStretch Finish() const;

private:
    // At most 32 bits.
    void Put(std::uint32_t bits, int count);
    // The next 32 bits of the stretch, padded with 0 at its end.
    void CountChunk(std::uint32_t chunk, ScanStretch& stretch) const;

    ScanStretch stretch_;
    // The bits not yet in a chunk, fewer than 32, and the chunk before them.
    std::uint64_t pending_ = 0;
    int pendingCount_ = 0;
    std::uint32_t lastChunk_ = 0;
    std::int64_t chunks_ = 0;
};

// A scan's stretches in order.
class ScanBytes {
public:
    void Append(const ScanStretch& stretch);
    std::int64_t Bits() const { return bits_; }
    // The scan's bytes with their stuffing, the filled last byte included.
    std::uint64_t Bytes() const;

private:
    std::int64_t bits_ = 0;
    std::uint64_t ffBytes_ = 0;
    std::uint32_t pending_ = 0;
    int pendingCount_ = 0;
};

} // namespace block
