#include "jpeg/jpeg_encode.h"

#include "block/quantise.h"
#include "jpeg/jpeg_output.h"
#include "jpeg/jpeg_session.h"

namespace jpeg {

namespace {

// Rows handed over between two looks at a cancel: a few microseconds of
// libjpeg's time on a wide picture.
constexpr JDIMENSION kRowsBetweenLooks = 16;

// The pixels handed over row by row, after the frame is described; nothing
// once cancel reads true.
template <typename Describe>
std::optional<JpegBytes> EncodePixels(const unsigned char* pixels, int width, int height, int components,
                                      Describe describe, const std::atomic<bool>* cancel = nullptr)
{
    MemoryOutput output(width, height);
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    bool gaveUp = false;
    auto write = [&] {
        output.Attach(info);
        info.image_width = static_cast<JDIMENSION>(width);
        info.image_height = static_cast<JDIMENSION>(height);
        info.input_components = components;
        describe(info);
        jpeg_start_compress(&info, TRUE);
        // libjpeg only reads the rows, though its interface is not const.
        unsigned char* const rows = const_cast<unsigned char*>(pixels);
        const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(components);
        while (info.next_scanline < info.image_height) {
            if (cancel != nullptr && info.next_scanline % kRowsBetweenLooks == 0 &&
                cancel->load(std::memory_order_relaxed)) {
                gaveUp = true;
                return;
            }
            JSAMPROW row = rows + static_cast<std::size_t>(info.next_scanline) * stride;
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    // The session, destroyed on the way out, ends a compression left halfway.
    if (gaveUp)
        return std::nullopt;
    return output.Bytes();
}

} // namespace

JpegBytes EncodeBaseline(const block::GreyImage& image, const block::StepTable& steps)
{
    const std::atomic<bool> never{false};
    return *EncodeBaseline(image, steps, never);
}

std::optional<JpegBytes> EncodeBaseline(const block::GreyImage& image, const block::StepTable& steps,
                                        const std::atomic<bool>& cancel)
{
    block::CheckImage(image);
    block::CheckSteps(steps);
    const NaturalTable table = ToNaturalTable(steps);
    return EncodePixels(
        image.Pixels.data(), image.Width, image.Height, 1,
        [&](jpeg_compress_struct& info) {
            info.in_color_space = JCS_GRAYSCALE;
            jpeg_set_defaults(&info);
            KeepBaselineSettings(info);
            AddTable(info, 0, table);
        },
        &cancel);
}

JpegBytes EncodeColourBaseline(const block::ColourImage& image, block::ChromaSampling sampling,
                               const block::ColourTables& tables)
{
    block::CheckImage(image);
    block::CheckSteps(tables.Luminance);
    block::CheckSteps(tables.Chrominance);
    const NaturalTable luminance = ToNaturalTable(tables.Luminance);
    const NaturalTable chrominance = ToNaturalTable(tables.Chrominance);
    const block::SharedPixels shared = block::SharedBy(sampling);
    return *EncodePixels(image.Pixels.data(), image.Width, image.Height, 3, [&](jpeg_compress_struct& info) {
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        KeepBaselineSettings(info);
        AddTable(info, 0, luminance);
        AddTable(info, 1, chrominance);
        info.comp_info[0].h_samp_factor = shared.Across;
        info.comp_info[0].v_samp_factor = shared.Down;
        for (int c = 1; c < 3; ++c) {
            info.comp_info[c].h_samp_factor = 1;
            info.comp_info[c].v_samp_factor = 1;
        }
    });
}

} // namespace jpeg
