#include "jpeg/jpeg_lesson.h"

#include "block/block_grid.h"
#include "block/quantise.h"
#include "block/run_length.h"
#include "block/zigzag.h"
#include "jpeg/jpeg_output.h"
#include "jpeg/jpeg_session.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <vector>

namespace jpeg {

namespace {

// libjpeg's coefficient writer reads the file's blocks a block row at a time
// through its memory manager; this feed answers those reads with bands of
// rows quantised as they are wanted, in the order the scan codes them.
class LevelFeed {
public:
    LevelFeed(const block::GreyImage& image, const block::StepTable& steps, const block::RowsQuantising& sharing)
        : image_(image), steps_(block::CoderStepsOf(steps)), sharing_(sharing), across_(block::BlocksAcross(image)),
          down_(block::BlocksDown(image)), bandRows_(std::max(8, 2 * block::ThreadsAvailable())),
          levels_(static_cast<std::size_t>(bandRows_) * static_cast<std::size_t>(across_)),
          coded_(levels_.size()), rows_(static_cast<std::size_t>(bandRows_))
    {
    }

    // Answers libjpeg from inside its own call, so nothing may be thrown
    // through it: a failure is kept, the rows read as zeros, and the caller
    // throws it once libjpeg is done.
    JBLOCKARRAY Rows(JDIMENSION first, JDIMENSION count) noexcept
    {
        const auto row = static_cast<int>(first);
        try {
            if (failure_ == nullptr && (row < first_ || row + static_cast<int>(count) > first_ + held_))
                Fill(row);
        } catch (...) {
            failure_ = std::current_exception();
            for (JBLOCK& zeros : coded_)
                std::fill(std::begin(zeros), std::end(zeros), JCOEF{0});
            first_ = row;
            held_ = bandRows_;
        }
        const auto offset = static_cast<std::size_t>(row - first_);
        for (std::size_t r = 0; r < count && offset + r < rows_.size(); ++r)
            rows_[r] = coded_.data() + (offset + r) * static_cast<std::size_t>(across_);
        return rows_.data();
    }

    void ThrowFailure() const
    {
        if (failure_ != nullptr)
            std::rethrow_exception(failure_);
    }

    static LevelFeed* Of(j_common_ptr info) { return static_cast<LevelFeed*>(info->client_data); }

private:
    // The band that starts at row, each block checked against the DC level
    // coded before it, as a file of the levels checks them beforehand.
    void Fill(int row)
    {
        const int count = std::min(bandRows_, down_ - row);
        block::QuantiseRows(image_, steps_, row, count, levels_.data(), sharing_);
        const std::size_t blocks = static_cast<std::size_t>(count) * static_cast<std::size_t>(across_);
        for (std::size_t b = 0; b < blocks; ++b) {
            const block::LevelGrid& grid = levels_[b];
            block::CheckCodable(block::InZigZagOrder(grid), previousDc_);
            previousDc_ = grid[0];
            std::copy(grid.begin(), grid.end(), coded_[b]);
        }
        first_ = row;
        held_ = count;
    }

    const block::GreyImage& image_;
    block::CoderSteps steps_;
    block::RowsQuantising sharing_;
    int across_;
    int down_;
    int bandRows_;
    std::vector<block::LevelGrid> levels_;
    std::vector<JBLOCK> coded_;
    std::vector<JBLOCKROW> rows_;
    int first_ = 0;
    int held_ = 0;
    int previousDc_ = 0;
    std::exception_ptr failure_;
};

JBLOCKARRAY FeedRows(j_common_ptr info, jvirt_barray_ptr, JDIMENSION first, JDIMENSION count, boolean)
{
    return LevelFeed::Of(info)->Rows(first, count);
}

} // namespace

JpegBytes EncodeLesson(const block::GreyImage& image, const block::StepTable& steps, const block::RowsQuantising& sharing)
{
    block::CheckImage(image);
    block::CheckSteps(steps);
    const NaturalTable table = ToNaturalTable(steps);
    LevelFeed feed(image, steps, sharing);
    MemoryOutput output(image.Width, image.Height);
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    // The one array the writer reads stands for the feed; only the feed
    // answers reads of it.
    jvirt_barray_ptr arrays[1] = {reinterpret_cast<jvirt_barray_ptr>(&feed)};
    auto write = [&] {
        output.Attach(info);
        info.image_width = static_cast<JDIMENSION>(image.Width);
        info.image_height = static_cast<JDIMENSION>(image.Height);
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        jpeg_set_defaults(&info);
        KeepBaselineSettings(info);
        AddTable(info, 0, table);
        info.client_data = &feed;
        info.mem->access_virt_barray = FeedRows;
        jpeg_write_coefficients(&info, arrays);
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    feed.ThrowFailure();
    return output.Bytes();
}

} // namespace jpeg
