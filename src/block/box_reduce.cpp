#include "block/box_reduce.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace block {

GreyImage BoxReduced(const GreyRows& rows, int factor)
{
    if (factor < 1)
        throw std::invalid_argument("a picture is reduced by a factor of at least 1");
    const int width = (rows.width + factor - 1) / factor;
    const int height = (rows.height + factor - 1) / factor;
    GreyImage reduced = BlankImage(width, height);
    // One sum for each pixel of a reduced row, over the rows it stands for.
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0U);
        const int top = y * factor;
        const int tall = std::min(factor, rows.height - top);
        for (int line = top; line < top + tall; ++line) {
            const std::uint8_t* row = rows.first + static_cast<std::ptrdiff_t>(line) * rows.stride;
            for (int x = 0, at = 0; x < width; ++x) {
                const int end = std::min(at + factor, rows.width);
                std::uint32_t sum = 0;
                for (; at < end; ++at)
                    sum += row[at];
                sums[static_cast<std::size_t>(x)] += sum;
            }
        }
        std::uint8_t* out = reduced.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const auto count = static_cast<std::uint64_t>(tall) *
                               static_cast<std::uint64_t>(std::min(factor, rows.width - x * factor));
            out[x] = static_cast<std::uint8_t>((2 * sums[static_cast<std::size_t>(x)] + count) / (2 * count));
        }
    }
    return reduced;
}

} // namespace block
