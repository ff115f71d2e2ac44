#include "jpeg/jpeg_encode.h"

#include "block/block_grid.h"
#include "jpeg/jpeg_session.h"
#include "block/quantise.h"
#include "block/run_length.h"
#include "block/zigzag.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

constexpr std::size_t kSmallestStart = 64 * 1024;

// Where jpeg_mem_dest writes. The first buffer is ours: libjpeg never frees
// a buffer it was given, and when it outgrows it, it writes into one of its
// own that only a finished file hands back. So after a failure there is
// exactly our buffer to free, and after success ours and possibly its.
// (A failure after growing, which with everything checked beforehand only
// running out of memory can cause, leaves libjpeg's buffer unreachable.)
class MemoryOutput {
public:
    explicit MemoryOutput(std::size_t start)
        : own_(static_cast<unsigned char*>(std::malloc(start))), buffer_(own_), size_(start)
    {
        if (own_ == nullptr)
            throw std::bad_alloc();
    }
    ~MemoryOutput()
    {
        if (buffer_ != own_)
            std::free(buffer_);
        std::free(own_);
    }
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    unsigned char** Buffer() { return &buffer_; }
    unsigned long* Size() { return &size_; }
    JpegBytes Bytes() const { return JpegBytes(buffer_, buffer_ + size_); }

private:
    unsigned char* own_;
    unsigned char* buffer_;
    unsigned long size_;
};

std::size_t StartSize(int width, int height)
{
    return std::max(kSmallestStart, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) / 4);
}

// libjpeg wants the steps in natural order, row by row like ours.
struct NaturalTable {
    unsigned int Steps[kBlockCells];
};

NaturalTable ToNaturalTable(const StepTable& steps)
{
    NaturalTable table{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        table.Steps[i] = static_cast<unsigned int>(steps[i]);
    return table;
}

// The size, colour space and tables both writers share. The scale factor
// is a percentage: 100 keeps the already-scaled steps as they are.
void SetUp(jpeg_compress_struct& info, MemoryOutput& output, int width, int height, const NaturalTable& table)
{
    jpeg_mem_dest(&info, output.Buffer(), output.Size());
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;
    info.restart_interval = 0;
    info.restart_in_rows = 0;
    jpeg_add_quant_table(&info, 0, table.Steps, 100, TRUE);
}

void CheckSize(int width, int height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("an image size below zero");
}

} // namespace

JpegBytes EncodeBaseline(const GreyImage& image, const StepTable& steps)
{
    CheckImage(image);
    CheckSteps(steps);
    const NaturalTable table = ToNaturalTable(steps);
    MemoryOutput output(StartSize(image.Width, image.Height));
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    auto write = [&] {
        SetUp(info, output, image.Width, image.Height, table);
        jpeg_start_compress(&info, TRUE);
        // libjpeg only reads the rows, though its interface is not const.
        unsigned char* const pixels = const_cast<unsigned char*>(image.Pixels.data());
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = pixels + static_cast<std::size_t>(info.next_scanline) * static_cast<std::size_t>(image.Width);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    return output.Bytes();
}

JpegBytes EncodeLevels(const ImageLevels& levels, int width, int height, const StepTable& steps)
{
    CheckSize(width, height);
    CheckSteps(steps);
    GreyImage sized;
    sized.Width = width;
    sized.Height = height;
    if (levels.Across != BlocksAcross(sized) || levels.Down != BlocksDown(sized)
        || levels.Blocks.size() != static_cast<std::size_t>(levels.Across) * static_cast<std::size_t>(levels.Down))
        throw std::invalid_argument("the blocks do not cover the image size");
    // Checked here rather than left to libjpeg, which would only notice in
    // the middle of the scan.
    int previousDc = 0;
    for (const LevelGrid& block : levels.Blocks) {
        CheckCodable(InZigZagOrder(block), previousDc);
        previousDc = block[0];
    }

    const NaturalTable table = ToNaturalTable(steps);
    MemoryOutput output(StartSize(width, height));
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    auto write = [&] {
        SetUp(info, output, width, height, table);
        const auto common = reinterpret_cast<j_common_ptr>(&info);
        jvirt_barray_ptr arrays[1] = {info.mem->request_virt_barray(common, JPOOL_IMAGE, TRUE,
            static_cast<JDIMENSION>(levels.Across), static_cast<JDIMENSION>(levels.Down), 1)};
        jpeg_write_coefficients(&info, arrays);
        for (int row = 0; row < levels.Down; ++row) {
            JBLOCKARRAY blocks = info.mem->access_virt_barray(common, arrays[0], static_cast<JDIMENSION>(row), 1, TRUE);
            for (int col = 0; col < levels.Across; ++col) {
                const LevelGrid& block =
                    levels.Blocks[static_cast<std::size_t>(row) * static_cast<std::size_t>(levels.Across) + static_cast<std::size_t>(col)];
                // Both are in natural order; CheckCodable bounded each level.
                for (std::size_t k = 0; k < block.size(); ++k)
                    blocks[0][col][k] = static_cast<JCOEF>(block[k]);
            }
        }
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    return output.Bytes();
}
