/*
 * Turns JPEG data in memory into either finished pixels or the quantised levels and step tables it
 * stores. Either path runs its libjpeg calls through Trapped in two steps, with ordinary C++
 * between them: the first step reads far enough to know the sizes, the buffers are then allocated
 * from those sizes, and the second step fills them and finishes. The pixel path is shared by the
 * grey and colour decoders, which differ in their output settings. The level path reads the whole
 * frame, and ReadContents narrows that to the first component.
 */
#include "jpeg/jpeg_decode.h"

#include "jpeg/jpeg_session.h"

#include <limits>
#include <utility>

namespace jpeg {

namespace {

// jpeg_mem_src takes an unsigned long length; refusing larger files keeps
// the conversion exact.
void CheckLength(std::span<const unsigned char> file)
{
    // This can only be true where unsigned long is narrower than size_t, as on 64-bit Windows.
    if (file.size() > std::numeric_limits<unsigned long>::max())
        throw JpegError(JpegReason::FileTooLarge);
}

// The picture as libjpeg's output converts it, after settings of its own
// given once the header is read.
template <typename Image, typename Settings>
Image DecodeAs(std::span<const unsigned char> file, Image (*blank)(int, int), int components, Settings settings)
{
    DecompressSession session;
    jpeg_decompress_struct& info = session.Info;
    CheckLength(file);
    auto start = [&] {
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info, TRUE);
        // Reading the header resets the decompression settings to defaults, and starting fixes
        // them, so settings must be made between the two calls.
        info.dct_method = JDCT_ISLOW;
        settings(info);
        jpeg_start_decompress(&info);
    };
    Trapped(session.Trap, start);

    // Allocated between the trapped steps: nothing with a destructor may be
    // made inside one.
    Image image = blank(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    unsigned char* const pixels = image.Pixels.data();
    // Bytes in one row without padding, so components must match the colour space that settings
    // chose: a colour picture 10 pixels wide has rows of 30 bytes, and its third row starts at
    // byte 60.
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * static_cast<std::size_t>(components);
    auto read = [&] {
        // Each read advances output_scanline, which both moves the row pointer on and ends the
        // loop.
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels + static_cast<std::size_t>(info.output_scanline) * stride;
            jpeg_read_scanlines(&info, &row, 1);
        }
        // libjpeg reports an error here if rows are still unread, so this must follow the loop.
        jpeg_finish_decompress(&info);
    };
    Trapped(session.Trap, read);
    return image;
}

} // namespace

block::GreyImage DecodeGrey(std::span<const unsigned char> file)
{
    return DecodeAs(file, &block::BlankImage, 1, [](jpeg_decompress_struct& info) { info.out_color_space = JCS_GRAYSCALE; });
}

block::ColourImage DecodeColourSimply(std::span<const unsigned char> file)
{
    return DecodeAs(file, &block::BlankColourImage, 3, [](jpeg_decompress_struct& info) {
        info.out_color_space = JCS_RGB;
        info.do_fancy_upsampling = FALSE;
    });
}

JpegContents ReadContents(std::span<const unsigned char> file)
{
    FrameContents frame = ReadFrame(file);
    // libjpeg refuses a frame header with no components, so there is a first one.
    ComponentContents& first = frame.Components.front();
    JpegContents contents;
    contents.Width = frame.Width;
    contents.Height = frame.Height;
    contents.Levels = std::move(first.Levels);
    contents.Steps = first.Steps;
    return contents;
}

FrameContents ReadFrame(std::span<const unsigned char> file)
{
    DecompressSession session;
    jpeg_decompress_struct& info = session.Info;
    CheckLength(file);
    jvirt_barray_ptr* arrays = nullptr;
    auto start = [&] {
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info, TRUE);
        // Entropy decoding only: the levels stay quantised, in arrays that belong to libjpeg.
        arrays = jpeg_read_coefficients(&info);
    };
    Trapped(session.Trap, start);

    FrameContents frame;
    frame.Width = static_cast<int>(info.image_width);
    frame.Height = static_cast<int>(info.image_height);
    std::vector<ComponentContents>& components = frame.Components;
    components.resize(static_cast<std::size_t>(info.num_components));
    for (std::size_t c = 0; c < components.size(); ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        const JQUANT_TBL* table = info.quant_tbl_ptrs[component.quant_tbl_no];
        // A component may name a table slot that holds nothing; this must be caught before the
        // steps are read through the pointer.
        if (table == nullptr)
            throw JpegError(JpegReason::NoQuantisationTable);
        ComponentContents& contents = components[c];
        contents.HorizontalSampling = component.h_samp_factor;
        contents.VerticalSampling = component.v_samp_factor;
        // libjpeg holds the table in natural order, as it does the coefficients, so step k belongs
        // to level k.
        for (std::size_t k = 0; k < contents.Steps.size(); ++k)
            contents.Steps[k] = table->quantval[k];
        contents.Levels.Across = static_cast<int>(component.width_in_blocks);
        contents.Levels.Down = static_cast<int>(component.height_in_blocks);
        // libjpeg keeps whole MCUs of blocks: its arrays are rounded up to
        // the sampling factors.
        const auto round = [](JDIMENSION blocks, int factor) {
            // Rounds up to a multiple of factor: 3 blocks at factor 2 give (3 + 2 - 1) / 2 * 2 =
            // 4.
            return static_cast<int>((blocks + static_cast<JDIMENSION>(factor) - 1) / static_cast<JDIMENSION>(factor))
                * factor;
        };
        contents.Coded.Across = round(component.width_in_blocks, component.h_samp_factor);
        contents.Coded.Down = round(component.height_in_blocks, component.v_samp_factor);
        // Sized here so that the trapped copy below only assigns and never allocates.
        contents.Coded.Blocks.resize(static_cast<std::size_t>(contents.Coded.Across)
                                     * static_cast<std::size_t>(contents.Coded.Down));
    }

    auto copy = [&] {
        const auto common = reinterpret_cast<j_common_ptr>(&info);
        for (std::size_t c = 0; c < components.size(); ++c) {
            block::ImageLevels& coded = components[c].Coded;
            const auto across = static_cast<std::size_t>(coded.Across);
            for (int row = 0; row < coded.Down; ++row) {
                JBLOCKARRAY stored =
                    info.mem->access_virt_barray(common, arrays[c], static_cast<JDIMENSION>(row), 1, FALSE);
                for (std::size_t col = 0; col < across; ++col)
                    for (std::size_t k = 0; k < dct::kBlockCells; ++k)
                        coded.Blocks[static_cast<std::size_t>(row) * across + col][k] = stored[0][col][k];
            }
        }
        // Finishing releases the coefficient arrays, so the copy must be complete by now.
        jpeg_finish_decompress(&info);
    };
    Trapped(session.Trap, copy);

    for (ComponentContents& contents : components) {
        // Drops the filling blocks by walking the component's own size with the coded width as
        // stride: with 3 own blocks across and 4 coded, the second row starts at coded block 4 but
        // becomes block 3 here.
        block::ImageLevels& levels = contents.Levels;
        levels.Blocks.reserve(static_cast<std::size_t>(levels.Across) * static_cast<std::size_t>(levels.Down));
        for (int row = 0; row < levels.Down; ++row)
            for (int col = 0; col < levels.Across; ++col)
                levels.Blocks.push_back(contents.Coded.Blocks[static_cast<std::size_t>(row * contents.Coded.Across + col)]);
    }
    return frame;
}

} // namespace jpeg
