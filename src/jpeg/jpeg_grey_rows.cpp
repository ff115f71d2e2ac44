#include "jpeg/jpeg_grey_rows.h"

#include "jpeg/jpeg_session.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace jpeg {

namespace {

// Rows of RGB decoded at a time: enough for libjpeg to hand over a whole
// output row group per call, a trifle beside the picture.
constexpr JDIMENSION kStripRows = 16;

bool ReadsAsItself(J_COLOR_SPACE space)
{
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

} // namespace

std::optional<block::GreyImage> DecodeGreyOfRgb(std::span<const unsigned char> file)
{
    if (file.size() > std::numeric_limits<unsigned long>::max())
        return std::nullopt;
    DecompressSession session;
    jpeg_decompress_struct& info = session.Info;
    bool readable = false;
    auto start = [&] {
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info, TRUE);
        readable = ReadsAsItself(info.jpeg_color_space) && (info.num_components == 1 || info.num_components == 3);
        if (!readable)
            return;
        info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_start_decompress(&info);
    };
    if (!RunTrapped(session.Trap, [](void* step) { (*static_cast<decltype(start)*>(step))(); }, &start) || !readable)
        return std::nullopt;

    // Allocated between the trapped steps: nothing with a destructor may be
    // made inside one.
    const auto width = static_cast<std::size_t>(info.output_width);
    const auto components = static_cast<std::size_t>(info.output_components);
    block::GreyImage image = block::BlankImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    const bool grey = components == 1;
    std::vector<unsigned char> strip(grey ? 0 : width * components * kStripRows);
    std::vector<JSAMPROW> rows(kStripRows);
    JDIMENSION got = 0;
    auto read = [&] {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION wanted = std::min(kStripRows, info.output_height - first);
        for (JDIMENSION r = 0; r < wanted; ++r)
            rows[r] = grey ? image.Pixels.data() + (static_cast<std::size_t>(first) + r) * width
                           : strip.data() + static_cast<std::size_t>(r) * width * components;
        got = 0;
        for (JDIMENSION more = 1; got < wanted && more != 0; got += more)
            more = jpeg_read_scanlines(&info, rows.data() + got, wanted - got);
    };
    const auto readStep = [](void* step) { (*static_cast<decltype(read)*>(step))(); };
    while (info.output_scanline < info.output_height) {
        const std::size_t top = info.output_scanline;
        if (!RunTrapped(session.Trap, readStep, &read) || info.output_scanline == top)
            return std::nullopt;
        if (grey)
            continue;
        for (JDIMENSION r = 0; r < got; ++r) {
            const unsigned char* rgb = rows[r];
            std::uint8_t* out = image.Pixels.data() + (top + r) * width;
            for (std::size_t x = 0; x < width; ++x, rgb += 3)
                out[x] = block::GreyOf(rgb[0], rgb[1], rgb[2]);
        }
    }
    auto finish = [&] { jpeg_finish_decompress(&info); };
    if (!RunTrapped(session.Trap, [](void* step) { (*static_cast<decltype(finish)*>(step))(); }, &finish))
        return std::nullopt;
    if (session.Trap.Manager.num_warnings != 0)
        return std::nullopt;
    return image;
}

} // namespace jpeg
