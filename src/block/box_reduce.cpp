/*
 * Shrinks a picture by averaging boxes of factor by factor pixels, channel by channel. RowReducer
 * takes source rows from top to bottom, no more than height of them, adds them into one row of
 * sums, and writes a reduced row when the last source row of a band arrives. BoxReduced feeds it a
 * whole grey picture, while ColourReducer owns its output and can be fed in pieces.
 */
#include "block/box_reduce.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace block {

namespace {

} // namespace

int ReducedSide(int side, int factor)
{
    // Rounds up so that a part box gets its own pixel: 10 at factor 4 gives 13 / 4 = 3.
    return factor < 1 ? 0 : (side + factor - 1) / factor;
}

RowReducer::RowReducer(int width, int height, int channels, int factor, std::uint8_t* out)
    : width_(width), height_(height), channels_(channels), factor_(factor), out_(out)
{
    if (factor < 1)
        throw std::invalid_argument("a picture is reduced by a factor of at least 1");
    // One sum for each value of a reduced row, over the rows it stands for.
    sums_.assign(static_cast<std::size_t>(ReducedSide(width, factor)) * static_cast<std::size_t>(channels), 0U);
}

void RowReducer::Add(const std::uint8_t* row)
{
    const int reducedWidth = ReducedSide(width_, factor_);
    for (int x = 0, at = 0; x < reducedWidth; ++x) {
        const int end = std::min(at + factor_, width_);
        for (int c = 0; c < channels_; ++c) {
            std::uint32_t sum = 0;
            for (int i = at; i < end; ++i)
                sum += row[i * channels_ + c];
            sums_[static_cast<std::size_t>(x * channels_ + c)] += sum;
        }
        at = end;
    }
    ++rowsAdded_;
    const int top = reducedRows_ * factor_;
    // The last band may be shorter: at height 10 and factor 4 the third starts at row 8 and is
    // complete after 2 rows.
    const int tall = std::min(factor_, height_ - top);
    if (rowsAdded_ - top < tall)
        return;
    std::uint8_t* line = out_ + static_cast<std::size_t>(reducedRows_) * sums_.size();
    for (int x = 0; x < reducedWidth; ++x) {
        // Boxes on the right edge are narrower too, so the divisor is the number of pixels really
        // summed.
        const auto count = static_cast<std::uint64_t>(tall) * static_cast<std::uint64_t>(std::min(factor_, width_ - x * factor_));
        for (int c = 0; c < channels_; ++c) {
            const std::size_t at = static_cast<std::size_t>(x * channels_ + c);
            // Rounds to nearest, halves up, in whole numbers: a sum of 10 over 4 pixels gives (20
            // + 4) / 8 = 3.
            line[at] = static_cast<std::uint8_t>((2 * sums_[at] + count) / (2 * count));
        }
    }
    std::fill(sums_.begin(), sums_.end(), 0U);
    ++reducedRows_;
}

GreyImage BoxReduced(const GreyPixelRows& rows, int factor)
{
    GreyImage reduced = BlankImage(ReducedSide(rows.width, factor), ReducedSide(rows.height, factor));
    RowReducer reducer(rows.width, rows.height, 1, factor, reduced.Pixels.data());
    for (int y = 0; y < rows.height; ++y)
        reducer.Add(rows.first + static_cast<std::ptrdiff_t>(y) * rows.stride);
    return reduced;
}

// rows_ writes straight into the pixels of reduced_, so reduced_ must be constructed before it.
ColourReducer::ColourReducer(int width, int height, int factor)
    : reduced_(BlankColourImage(ReducedSide(width, factor), ReducedSide(height, factor))),
      rows_(width, height, 3, factor, reduced_.Pixels.data())
{
}

void ColourReducer::Add(const ColourRows& rows)
{
    // The row count and sums in rows_ last between calls, so a band may begin in one piece and end
    // in the next.
    for (int y = 0; y < rows.height; ++y)
        rows_.Add(rows.first + static_cast<std::ptrdiff_t>(y) * rows.stride);
}

ColourImage BoxReducedColour(const ColourRows& rows, int factor)
{
    ColourReducer reducer(rows.width, rows.height, factor);
    reducer.Add(rows);
    return reducer.Take();
}

} // namespace block
