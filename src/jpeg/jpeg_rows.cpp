/*
 * Decodes a JPEG held in memory and hands its rows on in strips. The header is read first and
 * decides whether the file is taken at all; then start is told the shape, and each strip is read
 * in a trapped step and given to take outside it. One strip buffer serves the whole picture, so
 * take must use or copy its rows before it returns.
 */
#include "jpeg/jpeg_rows.h"

#include "jpeg/jpeg_session.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace jpeg {

namespace {

// Rows decoded at a time: enough for libjpeg to hand over a whole output
// row group per call, a trifle beside the picture.
constexpr JDIMENSION kStripRows = 16;

bool ReadsAsItself(J_COLOR_SPACE space)
{
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

} // namespace

bool DecodeRows(std::span<const unsigned char> file, const std::function<void(const RowsShape&)>& start,
                const std::function<void(int top, const unsigned char* const* rows, int count)>& take)
{
    // jpeg_mem_src takes an unsigned long, which has 32 bits on some platforms; the cast below
    // would cut a larger size short.
    if (file.size() > std::numeric_limits<unsigned long>::max())
        return false;
    DecompressSession session;
    jpeg_decompress_struct& info = session.Info;
    bool readable = false;
    auto begin = [&] {
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info, TRUE);
        readable = ReadsAsItself(info.jpeg_color_space) && (info.num_components == 1 || info.num_components == 3);
        if (!readable)
            return;
        // Set after the header, which fills in libjpeg's own choice, and before the start, which
        // acts on it.
        info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_start_decompress(&info);
    };
    if (!RunTrapped(session.Trap, [](void* step) { (*static_cast<decltype(begin)*>(step))(); }, &begin) || !readable)
        return false;

    // Called and allocated between the trapped steps: nothing with a
    // destructor may be made inside one, nor thrown through libjpeg.
    const auto width = static_cast<std::size_t>(info.output_width);
    const auto components = static_cast<std::size_t>(info.output_components);
    start({static_cast<int>(info.output_width), static_cast<int>(info.output_height), info.output_components});
    std::vector<unsigned char> strip(width * components * kStripRows);
    std::vector<JSAMPROW> rows(kStripRows);
    for (JDIMENSION r = 0; r < kStripRows; ++r)
        rows[r] = strip.data() + static_cast<std::size_t>(r) * width * components;
    JDIMENSION got = 0;
    auto read = [&] {
        // The last strip may be shorter: 50 rows come as 16, 16, 16 and 2.
        const JDIMENSION wanted = std::min(kStripRows, info.output_height - info.output_scanline);
        got = 0;
        // libjpeg may return fewer rows than asked for, so this goes on until the strip is full or
        // a call yields none.
        for (JDIMENSION more = 1; got < wanted && more != 0; got += more)
            more = jpeg_read_scanlines(&info, rows.data() + got, wanted - got);
    };
    const auto readStep = [](void* step) { (*static_cast<decltype(read)*>(step))(); };
    while (info.output_scanline < info.output_height) {
        // Kept before the read, which moves output_scanline on.
        const JDIMENSION top = info.output_scanline;
        // A step that yields no row ends the decoding, or this loop would never end.
        if (!RunTrapped(session.Trap, readStep, &read) || info.output_scanline == top)
            return false;
        take(static_cast<int>(top), rows.data(), static_cast<int>(got));
    }
    auto finish = [&] { jpeg_finish_decompress(&info); };
    if (!RunTrapped(session.Trap, [](void* step) { (*static_cast<decltype(finish)*>(step))(); }, &finish))
        return false;
    // Warnings do not stop libjpeg, it only counts them, and one may come as late as the last row,
    // so they are looked at last.
    return session.Trap.Manager.num_warnings == 0;
}

} // namespace jpeg
