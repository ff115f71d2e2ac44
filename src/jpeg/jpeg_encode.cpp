/*
 * Makes a baseline JPEG from pixels with libjpeg, either kept in memory or only counted. The
 * chosen output goes to the grey or colour encoder, which checks the input, converts the step
 * tables and gives EncodePixels a callback that describes the colour space. EncodePixels then
 * starts, feeds rows and finishes inside Trapped, and its false on a cancel becomes an empty
 * optional.
 */
#include "jpeg/jpeg_encode.h"

#include "block/quantise.h"
#include "jpeg/jpeg_output.h"
#include "jpeg/jpeg_session.h"

namespace jpeg {

namespace {

// Rows handed over between two looks at a cancel: a few microseconds of
// libjpeg's time on a wide picture.
constexpr JDIMENSION kRowsBetweenLooks = 16;

// The pixels handed over row by row into output, after the frame is
// described; false once cancel reads true.
template <typename Output, typename Describe>
bool EncodePixels(Output& output, const unsigned char* pixels, int width, int height, int components,
                  Describe describe, const std::atomic<bool>* cancel = nullptr)
{
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    // A return inside write leaves only the lambda, so this flag carries the cancel out past
    // Trapped.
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
        // Rows are packed without padding: 5 RGB pixels make a stride of 15, so row 2 starts at
        // byte 30. The offsets are size_t because a large colour picture passes the range of int.
        const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(components);
        while (info.next_scanline < info.image_height) {
            // Looks come at rows 0, 16, 32 and so on, so a cancel set beforehand stops before any
            // row is written, while one set after the last look no longer stops the file.
            if (cancel != nullptr && info.next_scanline % kRowsBetweenLooks == 0 &&
                cancel->load(std::memory_order_relaxed)) {
                gaveUp = true;
                return;
            }
            JSAMPROW row = rows + static_cast<std::size_t>(info.next_scanline) * stride;
            jpeg_write_scanlines(&info, &row, 1);
        }
        // A cancel must return before this, as libjpeg raises an error when asked to finish with
        // rows still missing.
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    // The session, destroyed on the way out, ends a compression left halfway.
    return !gaveUp;
}

// libjpeg's own grey file of the image at the steps, into output.
template <typename Output>
bool EncodeGrey(Output& output, const block::GreyImage& image, const block::StepTable& steps,
                const std::atomic<bool>& cancel)
{
    // EncodePixels walks a bare pointer by width and height alone, so pixels that do not match the
    // size have to be refused here.
    block::CheckImage(image);
    block::CheckSteps(steps);
    const NaturalTable table = ToNaturalTable(steps);
    return EncodePixels(
        output, image.Pixels.data(), image.Width, image.Height, 1,
        [&](jpeg_compress_struct& info) {
            // jpeg_set_defaults reads the input colour space to choose the file's components, so
            // this comes first; the settings and table follow because the defaults would overwrite
            // them.
            info.in_color_space = JCS_GRAYSCALE;
            jpeg_set_defaults(&info);
            KeepBaselineSettings(info);
            AddTable(info, 0, table);
        },
        &cancel);
}

// libjpeg's own colour file of the image at the tables, into output.
template <typename Output>
bool EncodeColour(Output& output, const block::ColourImage& image, block::ChromaSampling sampling,
                  const block::ColourTables& tables, const std::atomic<bool>& cancel)
{
    block::CheckImage(image);
    block::CheckSteps(tables.Luminance);
    block::CheckSteps(tables.Chrominance);
    const NaturalTable luminance = ToNaturalTable(tables.Luminance);
    const NaturalTable chrominance = ToNaturalTable(tables.Chrominance);
    const block::SharedPixels shared = block::SharedBy(sampling);
    return EncodePixels(
        output, image.Pixels.data(), image.Width, image.Height, 3,
        [&](jpeg_compress_struct& info) {
            info.in_color_space = JCS_RGB;
            jpeg_set_defaults(&info);
            KeepBaselineSettings(info);
            AddTable(info, 0, luminance);
            // The defaults for RGB input write YCbCr with Y on table 0 and both Cb and Cr on table
            // 1, so the slot numbers matter.
            AddTable(info, 1, chrominance);
            // Factors are relative to the largest: Y at 2x2 beside 1x1 makes libjpeg halve Cb and
            // Cr in both directions.
            info.comp_info[0].h_samp_factor = shared.Across;
            info.comp_info[0].v_samp_factor = shared.Down;
            for (int c = 1; c < 3; ++c) {
                info.comp_info[c].h_samp_factor = 1;
                info.comp_info[c].v_samp_factor = 1;
            }
        },
        &cancel);
}

} // namespace

JpegBytes EncodeBaseline(const block::GreyImage& image, const block::StepTable& steps)
{
    const std::atomic<bool> never{false};
    // The flag stays false, so the optional always holds a file.
    return *EncodeBaseline(image, steps, never);
}

std::optional<JpegBytes> EncodeBaseline(const block::GreyImage& image, const block::StepTable& steps,
                                        const std::atomic<bool>& cancel)
{
    MemoryOutput output(image.Width, image.Height);
    if (!EncodeGrey(output, image, steps, cancel))
        return std::nullopt;
    return output.Bytes();
}

std::optional<std::size_t> BaselineSize(const block::GreyImage& image, const block::StepTable& steps,
                                        const std::atomic<bool>& cancel)
{
    CountingOutput output;
    if (!EncodeGrey(output, image, steps, cancel))
        return std::nullopt;
    return output.Count();
}

JpegBytes EncodeColourBaseline(const block::ColourImage& image, block::ChromaSampling sampling,
                               const block::ColourTables& tables)
{
    MemoryOutput output(image.Width, image.Height);
    const std::atomic<bool> never{false};
    // With a flag that never turns true the result is always true, so it is not looked at.
    EncodeColour(output, image, sampling, tables, never);
    return output.Bytes();
}

std::optional<std::size_t> ColourBaselineSize(const block::ColourImage& image, block::ChromaSampling sampling,
                                              const block::ColourTables& tables, const std::atomic<bool>& cancel)
{
    CountingOutput output;
    if (!EncodeColour(output, image, sampling, tables, cancel))
        return std::nullopt;
    return output.Count();
}

} // namespace jpeg
