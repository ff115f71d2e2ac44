#include "block/scan_bytes.h"

#include "block/chrominance_tables.h"
#include "block/huffman_lengths.h"
#include "block/run_length.h"
#include "block/zigzag.h"

#include <algorithm>
#include <bit>

namespace block {

namespace {

// The codes a table assigns, shortest first and in order within a length.
template <std::size_t SymbolCount>
constexpr std::array<std::uint32_t, 256> Codes(const HuffmanTable<SymbolCount>& table)
{
    std::array<std::uint32_t, 256> codes{};
    std::uint32_t code = 0;
    std::size_t next = 0;
    for (std::size_t length = 0; length < table.Bits.size(); ++length) {
        for (int i = 0; i < table.Bits[length]; ++i)
            codes[table.Values[next++]] = code++;
        code <<= 1;
    }
    return codes;
}

constexpr ScanCodes kLuminanceCodes{Codes(kLuminanceDcTable), Codes(kLuminanceAcTable), kDcCodeLengths,
                                    kAcCodeLengths};
constexpr ScanCodes kChrominanceCodes{Codes(kChrominanceDcTable), Codes(kChrominanceAcTable),
                                      kChrominanceCodeLengths.Dc, kChrominanceCodeLengths.Ac};

std::uint32_t LowBits(std::uint64_t value, int count)
{
    return static_cast<std::uint32_t>(value & ((std::uint64_t{1} << count) - 1));
}

} // namespace

const ScanCodes& LuminanceScanCodes()
{
    return kLuminanceCodes;
}

const ScanCodes& ChrominanceScanCodes()
{
    return kChrominanceCodes;
}

[[gnu::always_inline]] inline void ScanStretchWriter::Put(std::uint32_t bits, int count)
{
    pending_ = (pending_ << count) | bits;
    pendingCount_ += count;
    stretch_.Bits += count;
    if (pendingCount_ >= 32) {
        pendingCount_ -= 32;
        const auto chunk = static_cast<std::uint32_t>(pending_ >> pendingCount_);
        CountChunk(chunk, stretch_);
        if (chunks_++ == 0)
            stretch_.Head = chunk >> 24;
        lastChunk_ = chunk;
        pending_ = LowBits(pending_, pendingCount_);
    }
}

// Every window of eight bits that ends in this chunk, the chunk before
// giving its last seven bits (0 before the first), is found at once: a
// window of ones is the byte 0xFF when it starts n bits short of a byte
// boundary of the stretch, for the n bits ahead of the stretch.
void ScanStretchWriter::CountChunk(std::uint32_t chunk, ScanStretch& stretch) const
{
    const std::uint64_t bits = (std::uint64_t{LowBits(lastChunk_, 7)} << 32) | chunk;
    std::uint64_t ones = bits;
    for (int shift = 1; shift < 8; ++shift)
        ones &= bits >> shift;
    ones &= 0xFFFFFFFFU;
    // Bit b of ones: the window whose first bit is the stretch's bit
    // 32 * chunks_ + 24 - b.
    const std::int64_t first = 32 * chunks_ + 24;
    while (ones != 0) {
        const int b = std::countr_zero(ones);
        ones &= ones - 1;
        const std::int64_t start = first - b;
        ++stretch.WholeFfBytes[static_cast<std::size_t>((8 - start % 8) % 8)];
    }
}

void ScanStretchWriter::PutBlock(const LevelGrid& levels, std::uint64_t nonZeroPositions, int previousDc)
{
    PutBlock(levels, nonZeroPositions, previousDc, kLuminanceCodes);
}

void ScanStretchWriter::PutBlock(const LevelGrid& levels, std::uint64_t nonZeroPositions, int previousDc,
                                 const ScanCodes& codes)
{
    // A code and its amplitude's bits together, at most 16 + 11 bits.
    const auto code = [this](std::uint32_t bits, int length, int value, int size) __attribute__((always_inline)) {
        const auto amplitude = LowBits(static_cast<std::uint64_t>(value < 0 ? value - 1 : value), size);
        Put((bits << size) | amplitude, length + size);
    };
    const int difference = levels[0] - previousDc;
    const int dcSize = SizeCategory(difference);
    const auto dc = static_cast<std::size_t>(dcSize);
    code(codes.Dc[dc], codes.DcLengths[dc], difference, dcSize);
    ForEachAcSymbolOf(levels, nonZeroPositions, [&](const AcSymbol& symbol) __attribute__((always_inline)) {
        const auto ac = static_cast<std::size_t>(symbol.Run * 16 + symbol.Size);
        code(codes.Ac[ac], codes.AcLengths[ac], symbol.Amplitude, symbol.Size);
    });
}

ScanStretch ScanStretchWriter::Finish() const
{
    ScanStretch stretch = stretch_;
    // The bits short of a chunk, padded with 0 so that no window counted
    // reaches past them.
    if (pendingCount_ > 0)
        CountChunk(static_cast<std::uint32_t>(pending_ << (32 - pendingCount_)), stretch);
    if (chunks_ == 0)
        stretch.Head = LowBits(pending_ >> std::max(pendingCount_ - 8, 0), std::min(pendingCount_, 8));
    const std::uint64_t lastBits = (std::uint64_t{lastChunk_} << pendingCount_) | pending_;
    stretch.Tail = LowBits(lastBits, static_cast<int>(std::min<std::int64_t>(stretch.Bits, 7)));
    return stretch;
}

void ScanBytes::Append(const ScanStretch& stretch)
{
    if (stretch.Bits == 0)
        return;
    const auto count = static_cast<int>(std::min<std::int64_t>(stretch.Bits, 8));
    bits_ += stretch.Bits;
    if (pendingCount_ + stretch.Bits < 8) {
        pending_ = (pending_ << count) | stretch.Head;
        pendingCount_ += count;
        return;
    }
    if (pendingCount_ > 0) {
        const int taken = 8 - pendingCount_;
        const std::uint32_t first = (pending_ << taken) | (stretch.Head >> (count - taken));
        ffBytes_ += LowBits(first, 8) == 0xFF ? 1U : 0U;
    }
    ffBytes_ += stretch.WholeFfBytes[static_cast<std::size_t>(pendingCount_)];
    pendingCount_ = static_cast<int>((pendingCount_ + stretch.Bits) % 8);
    pending_ = LowBits(stretch.Tail, pendingCount_);
}

std::uint64_t ScanBytes::Bytes() const
{
    const auto whole = static_cast<std::uint64_t>(bits_ / 8);
    if (pendingCount_ == 0)
        return whole + ffBytes_;
    // libjpeg fills the last byte with ones, and stuffs it too if that makes
    // it 0xFF.
    const int fill = 8 - pendingCount_;
    const std::uint32_t last = (pending_ << fill) | ((1U << fill) - 1);
    return whole + 1 + ffBytes_ + (last == 0xFF ? 1U : 0U);
}

} // namespace block
