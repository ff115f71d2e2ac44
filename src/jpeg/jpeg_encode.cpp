#include "jpeg/jpeg_encode.h"

#include "block/quantise.h"
#include "jpeg/jpeg_output.h"
#include "jpeg/jpeg_session.h"

namespace jpeg {

JpegBytes EncodeBaseline(const block::GreyImage& image, const block::StepTable& steps)
{
    block::CheckImage(image);
    block::CheckSteps(steps);
    const NaturalTable table = ToNaturalTable(steps);
    MemoryOutput output(image.Width, image.Height);
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    auto write = [&] {
        output.Attach(info);
        info.image_width = static_cast<JDIMENSION>(image.Width);
        info.image_height = static_cast<JDIMENSION>(image.Height);
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        jpeg_set_defaults(&info);
        KeepBaselineSettings(info);
        AddTable(info, 0, table);
        jpeg_start_compress(&info, TRUE);
        // libjpeg only reads the rows, though its interface is not const.
        unsigned char* const pixels = const_cast<unsigned char*>(image.Pixels.data());
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = pixels + static_cast<std::size_t>(info.next_scanline) * static_cast<std::size_t>(image.Width);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    return output.Bytes();
}

} // namespace jpeg
