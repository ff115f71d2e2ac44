#include "jpeg/jpeg_colour_bands.h"

#include "block/quantise.h"
#include "jpeg/jpeg_frame.h"
#include "jpeg/jpeg_session.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <iterator>
#include <vector>

namespace jpeg {

namespace {

// Answers the coefficient writer's reads of each component's block rows
// from the band worked out last, working out the next band when the writer
// moves past it, as it does in the scan's order.
class BandFeed {
public:
    BandFeed(block::ColourBandPass& pass, block::ChromaSampling sampling, int width,
             const std::function<void(const block::ColourBand&)>& eachBand)
        : pass_(pass), eachBand_(eachBand), shared_(block::SharedBy(sampling)),
          zeros_(static_cast<std::size_t>(std::max(width, 0) + 7) / 8)
    {
        // The rows that only fill out an MCU at the bottom, and every row
        // once the writing has stopped, are read from here: Y's are the widest.
        for (JBLOCK& zero : zeros_)
            std::fill(std::begin(zero), std::end(zero), JCOEF{0});
    }

    // Stand-ins for libjpeg's arrays, one a component, that only the feed reads.
    std::array<jvirt_barray_ptr, 3> Arrays()
    {
        return {reinterpret_cast<jvirt_barray_ptr>(&held_[0]), reinterpret_cast<jvirt_barray_ptr>(&held_[1]),
                reinterpret_cast<jvirt_barray_ptr>(&held_[2])};
    }

    // Answers libjpeg from inside its own call, so nothing may be thrown
    // through it: a failure or a cancelled pass is kept, the rows read as
    // zeros from then on, and the caller hears of it once libjpeg is done.
    JBLOCKARRAY Rows(jvirt_barray_ptr array, JDIMENSION first, JDIMENSION count) noexcept
    {
        const std::array<jvirt_barray_ptr, 3> arrays = Arrays();
        const auto c = static_cast<std::size_t>(std::find(arrays.begin(), arrays.end(), array) - arrays.begin());
        const int mcuRow = static_cast<int>(first) / (c == 0 ? shared_.Down : 1);
        try {
            while (!stopped_ && mcuRow >= bandEnd_)
                NextBand();
        } catch (...) {
            failure_ = std::current_exception();
            stopped_ = true;
        }
        Held& held = held_[c];
        held.Rows.resize(count);
        for (JDIMENSION r = 0; r < count; ++r) {
            const int row = static_cast<int>(first + r) - held.First;
            held.Rows[r] = !stopped_ && row >= 0 && row < held.Down
                               ? held.Blocks.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(held.Across)
                               : zeros_.data();
        }
        return held.Rows.data();
    }

    // Whether every band was written; throws what stopped the writing.
    bool Finished() const
    {
        if (failure_ != nullptr)
            std::rethrow_exception(failure_);
        return !stopped_;
    }

    static JBLOCKARRAY FeedRows(j_common_ptr info, jvirt_barray_ptr array, JDIMENSION first, JDIMENSION count, boolean)
    {
        return static_cast<BandFeed*>(info->client_data)->Rows(array, first, count);
    }

private:
    struct Held {
        int First = 0;
        int Across = 0;
        int Down = 0;
        std::vector<JBLOCK> Blocks;
        std::vector<JBLOCKROW> Rows;
        int PreviousDc = 0;
    };

    void NextBand()
    {
        if (!pass_.Next()) {
            stopped_ = true;
            return;
        }
        const block::ColourBand& band = pass_.Band();
        for (std::size_t c = 0; c < held_.size(); ++c)
            Hold(c, band);
        bandEnd_ = band.FirstMcuRow + band.McuRows;
        eachBand_(band);
    }

    // A component's rows of the band, each block checked against the DC
    // level coded before it in the component's scan order.
    void Hold(std::size_t c, const block::ColourBand& band)
    {
        const block::ImageLevels& levels = band.Levels[c];
        Held& held = held_[c];
        held.First = band.FirstBlockRow[c];
        held.Across = levels.Across;
        held.Down = levels.Down;
        // Arrays of coefficients cannot be moved, so a vector of them cannot grow.
        if (held.Blocks.size() != levels.Blocks.size())
            held.Blocks = std::vector<JBLOCK>(levels.Blocks.size());
        for (std::size_t b = 0; b < levels.Blocks.size(); ++b)
            std::copy(levels.Blocks[b].begin(), levels.Blocks[b].end(), held.Blocks[b]);
        const block::SharedPixels inMcu = c == 0 ? shared_ : block::SharedPixels{};
        const int mcusAcross = (levels.Across + inMcu.Across - 1) / inMcu.Across;
        for (int mcuRow = 0; mcuRow < band.McuRows; ++mcuRow)
            for (int mcuCol = 0; mcuCol < mcusAcross; ++mcuCol)
                for (int y = 0; y < inMcu.Down; ++y)
                    for (int x = 0; x < inMcu.Across; ++x) {
                        const int col = mcuCol * inMcu.Across + x;
                        const int row = mcuRow * inMcu.Down + y;
                        if (col >= levels.Across || row >= levels.Down)
                            continue;
                        const block::LevelGrid& grid = levels.Blocks[static_cast<std::size_t>(row) * static_cast<std::size_t>(levels.Across)
                                                                     + static_cast<std::size_t>(col)];
                        // Its bounds hold in any order, and DC is first in both.
                        block::CheckCodable(grid, held.PreviousDc);
                        held.PreviousDc = grid[0];
                    }
    }

    block::ColourBandPass& pass_;
    const std::function<void(const block::ColourBand&)>& eachBand_;
    block::SharedPixels shared_;
    std::array<Held, 3> held_;
    std::vector<JBLOCK> zeros_;
    int bandEnd_ = 0;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

} // namespace

std::optional<JpegBytes> EncodeColourBands(block::ColourBandPass& pass, block::ChromaSampling sampling, int width,
                                           int height, const block::ColourTables& tables,
                                           const std::function<void(const block::ColourBand&)>& eachBand)
{
    const LevelFrame frame = ColourFrame({nullptr, nullptr, nullptr}, sampling, width, height, tables);
    const std::vector<NaturalTable> natural = {ToNaturalTable(tables.Luminance), ToNaturalTable(tables.Chrominance)};
    BandFeed feed(pass, sampling, width, eachBand);
    std::array<jvirt_barray_ptr, 3> arrays = feed.Arrays();
    MemoryOutput output(width, height);
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    auto write = [&] {
        output.Attach(info);
        DescribeFrame(info, frame, natural);
        info.client_data = &feed;
        info.mem->access_virt_barray = BandFeed::FeedRows;
        jpeg_write_coefficients(&info, arrays.data());
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    if (!feed.Finished())
        return std::nullopt;
    return output.Bytes();
}

} // namespace jpeg
