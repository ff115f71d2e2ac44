// What both of libjpeg's writers share here: the memory a file is written
// into, and the lesson's table in the form libjpeg takes it.
#pragma once

#include "block/block_types.h"
#include "jpeg/jpeg_bytes.h"
#include "jpeg/jpeg_trap.h"

#include <array>
#include <cstddef>

namespace jpeg {

// Where jpeg_mem_dest writes. The first buffer is ours: libjpeg never frees
// a buffer it was given, and when it outgrows it, it writes into one of its
// own that only a finished file hands back. So after a failure there is
// exactly our buffer to free, and after success ours and possibly its.
// (A failure after growing, which with everything checked beforehand only
// running out of memory can cause, leaves libjpeg's buffer unreachable.)
class MemoryOutput {
public:
    // Room for a picture of that size to begin with.
    MemoryOutput(int width, int height);
    ~MemoryOutput();
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    // Hands the buffer to the compressor; call inside a trapped step.
    void Attach(jpeg_compress_struct& info);
    JpegBytes Bytes() const { return JpegBytes(buffer_, buffer_ + size_); }

private:
    unsigned char* own_;
    unsigned char* buffer_;
    unsigned long size_;
};

// Where a file is written only for its size: libjpeg fills a small buffer
// of ours again and again and only the bytes are counted, so a picture of
// many megapixels costs no file's room.
class CountingOutput {
public:
    CountingOutput() = default;
    CountingOutput(const CountingOutput&) = delete;
    CountingOutput& operator=(const CountingOutput&) = delete;

    // Hands the buffer to the compressor; call inside a trapped step.
    void Attach(jpeg_compress_struct& info);
    std::size_t Count() const { return destination_.count; }

private:
    struct Destination : jpeg_destination_mgr {
        std::size_t count = 0;
        std::array<JOCTET, 16 * 1024> buffer{};
    };
    Destination destination_;
};

// libjpeg wants the steps in natural order, row by row like ours.
struct NaturalTable {
    unsigned int Steps[dct::kBlockCells];
};

NaturalTable ToNaturalTable(const block::StepTable& steps);

// The settings every file here is written with, after jpeg_set_defaults: the
// standard Huffman tables, no restart markers, the accurate integer DCT.
void KeepBaselineSettings(jpeg_compress_struct& info);

// The table at slot as it is: a scale of 100 percent keeps the steps, which
// are already scaled, and baseline files take steps up to 255.
void AddTable(jpeg_compress_struct& info, int slot, const NaturalTable& table);

} // namespace jpeg
