#include "jpeg/jpeg_decode.h"

#include "jpeg/jpeg_session.h"

#include <limits>

namespace jpeg {

namespace {

// jpeg_mem_src takes an unsigned long length; refusing larger files keeps
// the conversion exact.
void CheckLength(std::span<const unsigned char> file)
{
    if (file.size() > std::numeric_limits<unsigned long>::max())
        throw JpegError(JpegReason::FileTooLarge);
}

} // namespace

block::GreyImage DecodeGrey(std::span<const unsigned char> file)
{
    DecompressSession session;
    jpeg_decompress_struct& info = session.Info;
    CheckLength(file);
    auto start = [&] {
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_GRAYSCALE;
        info.dct_method = JDCT_ISLOW;
        jpeg_start_decompress(&info);
    };
    Trapped(session.Trap, start);

    // Allocated between the trapped steps: nothing with a destructor may be
    // made inside one.
    block::GreyImage image = block::BlankImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    unsigned char* const pixels = image.Pixels.data();
    const std::size_t width = info.output_width;
    auto read = [&] {
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels + static_cast<std::size_t>(info.output_scanline) * width;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    };
    Trapped(session.Trap, read);
    return image;
}

JpegContents ReadContents(std::span<const unsigned char> file)
{
    DecompressSession session;
    jpeg_decompress_struct& info = session.Info;
    CheckLength(file);
    jvirt_barray_ptr* arrays = nullptr;
    auto start = [&] {
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info, TRUE);
        arrays = jpeg_read_coefficients(&info);
    };
    Trapped(session.Trap, start);

    const jpeg_component_info& component = info.comp_info[0];
    const JQUANT_TBL* table = info.quant_tbl_ptrs[component.quant_tbl_no];
    if (table == nullptr)
        throw JpegError(JpegReason::NoQuantisationTable);
    JpegContents contents;
    contents.Width = static_cast<int>(info.image_width);
    contents.Height = static_cast<int>(info.image_height);
    for (std::size_t k = 0; k < contents.Steps.size(); ++k)
        contents.Steps[k] = table->quantval[k];
    block::ImageLevels& levels = contents.Levels;
    levels.Across = static_cast<int>(component.width_in_blocks);
    levels.Down = static_cast<int>(component.height_in_blocks);
    levels.Blocks.resize(static_cast<std::size_t>(levels.Across) * static_cast<std::size_t>(levels.Down));

    block::LevelGrid* const blocks = levels.Blocks.data();
    const auto across = static_cast<std::size_t>(levels.Across);
    auto copy = [&] {
        const auto common = reinterpret_cast<j_common_ptr>(&info);
        for (JDIMENSION row = 0; row < component.height_in_blocks; ++row) {
            JBLOCKARRAY stored = info.mem->access_virt_barray(common, arrays[0], row, 1, FALSE);
            for (JDIMENSION col = 0; col < component.width_in_blocks; ++col)
                for (std::size_t k = 0; k < blocks[0].size(); ++k)
                    blocks[row * across + col][k] = stored[0][col][k];
        }
        jpeg_finish_decompress(&info);
    };
    Trapped(session.Trap, copy);
    return contents;
}

} // namespace jpeg
