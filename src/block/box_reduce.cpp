#include "block/box_reduce.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace block {

namespace {

// The reduction of rows of pixels of `channels` interleaved values each,
// every value reduced on its own, into out (channels values a pixel).
void Reduce(const std::uint8_t* first, std::ptrdiff_t stride, int width, int height, int channels, int factor,
            std::uint8_t* out)
{
    if (factor < 1)
        throw std::invalid_argument("a picture is reduced by a factor of at least 1");
    const int reducedWidth = (width + factor - 1) / factor;
    const int reducedHeight = (height + factor - 1) / factor;
    const auto values = static_cast<std::size_t>(reducedWidth) * static_cast<std::size_t>(channels);
    // One sum for each value of a reduced row, over the rows it stands for.
    std::vector<std::uint64_t> sums(values);
    for (int y = 0; y < reducedHeight; ++y) {
        std::fill(sums.begin(), sums.end(), 0U);
        const int top = y * factor;
        const int tall = std::min(factor, height - top);
        for (int line = top; line < top + tall; ++line) {
            const std::uint8_t* row = first + static_cast<std::ptrdiff_t>(line) * stride;
            for (int x = 0, at = 0; x < reducedWidth; ++x) {
                const int end = std::min(at + factor, width);
                for (int c = 0; c < channels; ++c) {
                    std::uint32_t sum = 0;
                    for (int i = at; i < end; ++i)
                        sum += row[i * channels + c];
                    sums[static_cast<std::size_t>(x * channels + c)] += sum;
                }
                at = end;
            }
        }
        std::uint8_t* line = out + static_cast<std::size_t>(y) * values;
        for (int x = 0; x < reducedWidth; ++x) {
            const auto count = static_cast<std::uint64_t>(tall) *
                               static_cast<std::uint64_t>(std::min(factor, width - x * factor));
            for (int c = 0; c < channels; ++c) {
                const std::size_t at = static_cast<std::size_t>(x * channels + c);
                line[at] = static_cast<std::uint8_t>((2 * sums[at] + count) / (2 * count));
            }
        }
    }
}

int ReducedSide(int side, int factor)
{
    return factor < 1 ? 0 : (side + factor - 1) / factor;
}

} // namespace

GreyImage BoxReduced(const GreyRows& rows, int factor)
{
    GreyImage reduced = BlankImage(ReducedSide(rows.width, factor), ReducedSide(rows.height, factor));
    Reduce(rows.first, rows.stride, rows.width, rows.height, 1, factor, reduced.Pixels.data());
    return reduced;
}

ColourImage BoxReducedColour(const ColourRows& rows, int factor)
{
    ColourImage reduced = BlankColourImage(ReducedSide(rows.width, factor), ReducedSide(rows.height, factor));
    Reduce(rows.first, rows.stride, rows.width, rows.height, 3, factor, reduced.Pixels.data());
    return reduced;
}

} // namespace block
