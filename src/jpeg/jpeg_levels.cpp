#include "jpeg/jpeg_levels.h"

#include "block/quantise.h"
#include "block/run_length.h"
#include "block/zigzag.h"
#include "jpeg/jpeg_output.h"
#include "jpeg/jpeg_session.h"

#include <stdexcept>

namespace jpeg {

static_assert(kJpegLargestSide == JPEG_MAX_DIMENSION, "the limit is libjpeg's own");

namespace {

constexpr int kBlockSidePixels = 8;

int BlocksFor(int pixels)
{
    return (pixels + kBlockSidePixels - 1) / kBlockSidePixels;
}

// What is checked here rather than left to libjpeg, which would only notice
// a bad level in the middle of the scan.
void CheckFrame(const LevelFrame& frame)
{
    if (frame.Width < 0 || frame.Height < 0)
        throw std::invalid_argument("an image size below zero");
    if (frame.Components.size() != 1 || frame.Tables.size() != 1)
        throw std::invalid_argument("only a grey frame of one component and one table is written");
    for (const block::StepTable& steps : frame.Tables)
        block::CheckSteps(steps);
    for (const LevelComponent& component : frame.Components) {
        if (component.Levels == nullptr || component.HorizontalSampling != 1 || component.VerticalSampling != 1
            || component.Table >= frame.Tables.size())
            throw std::invalid_argument("a component other than one at full size with a table of the frame");
        const block::ImageLevels& levels = *component.Levels;
        if (levels.Across != BlocksFor(frame.Width) || levels.Down != BlocksFor(frame.Height)
            || levels.Blocks.size() != static_cast<std::size_t>(levels.Across) * static_cast<std::size_t>(levels.Down))
            throw std::invalid_argument("the blocks do not cover the image size");
        int previousDc = 0;
        for (const block::LevelGrid& block : levels.Blocks) {
            block::CheckCodable(block::InZigZagOrder(block), previousDc);
            previousDc = block[0];
        }
    }
}

// Made before the trapped steps, which may own nothing with a destructor.
struct PreparedFrame {
    std::vector<NaturalTable> Tables;
    std::vector<jvirt_barray_ptr> Arrays;
};

void Describe(jpeg_compress_struct& info, const LevelFrame& frame, const PreparedFrame& prepared)
{
    info.image_width = static_cast<JDIMENSION>(frame.Width);
    info.image_height = static_cast<JDIMENSION>(frame.Height);
    info.input_components = static_cast<int>(frame.Components.size());
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    KeepBaselineSettings(info);
    for (std::size_t t = 0; t < prepared.Tables.size(); ++t)
        AddTable(info, static_cast<int>(t), prepared.Tables[t]);
    for (std::size_t c = 0; c < frame.Components.size(); ++c) {
        jpeg_component_info& component = info.comp_info[c];
        component.h_samp_factor = frame.Components[c].HorizontalSampling;
        component.v_samp_factor = frame.Components[c].VerticalSampling;
        component.quant_tbl_no = static_cast<int>(frame.Components[c].Table);
    }
}

// Block rows of one component into libjpeg's array; CheckFrame bounded each
// level, and both orders are natural.
void CopyLevels(jpeg_compress_struct& info, jvirt_barray_ptr array, const block::ImageLevels& levels)
{
    const auto common = reinterpret_cast<j_common_ptr>(&info);
    const auto across = static_cast<std::size_t>(levels.Across);
    for (int row = 0; row < levels.Down; ++row) {
        JBLOCKARRAY blocks = info.mem->access_virt_barray(common, array, static_cast<JDIMENSION>(row), 1, TRUE);
        const block::LevelGrid* source = levels.Blocks.data() + static_cast<std::size_t>(row) * across;
        for (std::size_t col = 0; col < across; ++col)
            for (std::size_t k = 0; k < source[col].size(); ++k)
                blocks[0][col][k] = static_cast<JCOEF>(source[col][k]);
    }
}

} // namespace

bool FitsJpeg(int width, int height)
{
    return width >= 1 && height >= 1 && width <= kJpegLargestSide && height <= kJpegLargestSide;
}

JpegBytes EncodeFrame(const LevelFrame& frame)
{
    CheckFrame(frame);
    PreparedFrame prepared;
    for (const block::StepTable& steps : frame.Tables)
        prepared.Tables.push_back(ToNaturalTable(steps));
    prepared.Arrays.resize(frame.Components.size());
    MemoryOutput output(frame.Width, frame.Height);
    CompressSession session;
    jpeg_compress_struct& info = session.Info;
    auto write = [&] {
        output.Attach(info);
        Describe(info, frame, prepared);
        const auto common = reinterpret_cast<j_common_ptr>(&info);
        for (std::size_t c = 0; c < frame.Components.size(); ++c) {
            const LevelComponent& component = frame.Components[c];
            prepared.Arrays[c] = info.mem->request_virt_barray(
                common, JPOOL_IMAGE, TRUE, static_cast<JDIMENSION>(component.Levels->Across),
                static_cast<JDIMENSION>(component.Levels->Down), static_cast<JDIMENSION>(component.VerticalSampling));
        }
        jpeg_write_coefficients(&info, prepared.Arrays.data());
        for (std::size_t c = 0; c < frame.Components.size(); ++c)
            CopyLevels(info, prepared.Arrays[c], *frame.Components[c].Levels);
        jpeg_finish_compress(&info);
    };
    Trapped(session.Trap, write);
    return output.Bytes();
}

JpegBytes EncodeLevels(const block::ImageLevels& levels, int width, int height, const block::StepTable& steps)
{
    LevelFrame frame;
    frame.Width = width;
    frame.Height = height;
    frame.Tables = {steps};
    frame.Components = {LevelComponent{&levels}};
    return EncodeFrame(frame);
}

JpegBytes EncodeLesson(const block::GreyImage& image, const block::StepTable& steps)
{
    return EncodeLevels(block::QuantiseImage(image, steps), image.Width, image.Height, steps);
}

} // namespace jpeg
