/*
 * Gives a libjpeg compressor somewhere to put its bytes, kept in memory or merely counted, and the
 * table and settings to code with. An output object is attached before compression starts, must
 * outlive it, and holds its result once compression has finished.
 */
#include "jpeg/jpeg_output.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace jpeg {

namespace {

constexpr std::size_t kSmallestStart = 64 * 1024;

// A quarter of a byte per pixel, but at least 64 KiB: 1024 x 1024 starts with 262144 bytes, 100 x
// 100 with 65536. Negative sides become 0 before the cast, which would make them huge.
std::size_t StartSize(int width, int height)
{
    return std::max(kSmallestStart, static_cast<std::size_t>(std::max(width, 0))
                                        * static_cast<std::size_t>(std::max(height, 0)) / 4);
}

} // namespace

MemoryOutput::MemoryOutput(int width, int height)
    : own_(static_cast<unsigned char*>(std::malloc(StartSize(width, height)))), buffer_(own_),
      size_(StartSize(width, height))
{
    if (own_ == nullptr)
        throw std::bad_alloc();
}

MemoryOutput::~MemoryOutput()
{
    // The two differ only once libjpeg has handed back its own buffer; equal, they are one block,
    // to be freed once.
    if (buffer_ != own_)
        std::free(buffer_);
    std::free(own_);
}

void MemoryOutput::Attach(jpeg_compress_struct& info)
{
    // libjpeg keeps both addresses and sets them on finishing; until then size_ is the room, not
    // the file's length.
    jpeg_mem_dest(&info, &buffer_, &size_);
}

void CountingOutput::Attach(jpeg_compress_struct& info)
{
    static constexpr auto of = [](j_compress_ptr compressor) { return static_cast<Destination*>(compressor->dest); };
    destination_.init_destination = [](j_compress_ptr compressor) {
        Destination& destination = *of(compressor);
        destination.count = 0;
        destination.next_output_byte = destination.buffer.data();
        destination.free_in_buffer = destination.buffer.size();
    };
    destination_.empty_output_buffer = [](j_compress_ptr compressor) -> boolean {
        Destination& destination = *of(compressor);
        // Called with the buffer full, so all of it counts.
        destination.count += destination.buffer.size();
        destination.next_output_byte = destination.buffer.data();
        destination.free_in_buffer = destination.buffer.size();
        return TRUE;
    };
    destination_.term_destination = [](j_compress_ptr compressor) {
        Destination& destination = *of(compressor);
        // The last, partly filled buffer: 40000 bytes are two full ones of 16384 and 7232 more.
        destination.count += destination.buffer.size() - destination.free_in_buffer;
    };
    info.dest = &destination_;
}

NaturalTable ToNaturalTable(const block::StepTable& steps)
{
    NaturalTable table{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        table.Steps[i] = static_cast<unsigned int>(steps[i]);
    return table;
}

void KeepBaselineSettings(jpeg_compress_struct& info)
{
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;
    info.restart_interval = 0;
    info.restart_in_rows = 0;
}

void AddTable(jpeg_compress_struct& info, int slot, const NaturalTable& table)
{
    jpeg_add_quant_table(&info, slot, table.Steps, 100, TRUE);
}

} // namespace jpeg
