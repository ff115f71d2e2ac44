/*
 * Decodes a JPEG into a grey image through two callbacks that share the image and a grey flag:
 * start sizes the image and sets the flag, and take relies on both to place each band of rows.
 */
#include "jpeg/jpeg_grey_rows.h"

#include "jpeg/jpeg_rows.h"

#include <cstddef>
#include <cstring>

namespace jpeg {

std::optional<block::GreyImage> DecodeGreyOfRgb(std::span<const unsigned char> file)
{
    block::GreyImage image;
    bool grey = false;
    const auto start = [&](const RowsShape& shape) {
        image = block::BlankImage(shape.Width, shape.Height);
        grey = shape.Components == 1;
    };
    const auto take = [&](int top, const unsigned char* const* rows, int count) {
        const auto width = static_cast<std::size_t>(image.Width);
        for (int r = 0; r < count; ++r) {
            // At width 100, row 2 of a band with top 16 lands at byte 1800.
            std::uint8_t* out = image.Pixels.data() + (static_cast<std::size_t>(top) + static_cast<std::size_t>(r)) * width;
            const unsigned char* in = rows[r];
            if (grey) {
                std::memcpy(out, in, width);
                continue;
            }
            for (std::size_t x = 0; x < width; ++x, in += 3)
                out[x] = block::GreyOf(in[0], in[1], in[2]);
        }
    };
    // On failure the image may be partly filled, so it is dropped.
    if (!DecodeRows(file, start, take))
        return std::nullopt;
    return image;
}

} // namespace jpeg
