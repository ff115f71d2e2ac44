/*
 * Translates a LevelFrame into libjpeg's compression settings, and builds the three-component
 * frame for colour levels that can then be described that way.
 */
#include "jpeg/jpeg_frame.h"

namespace jpeg {

void DescribeFrame(jpeg_compress_struct& info, const LevelFrame& frame, const std::vector<NaturalTable>& tables)
{
    info.image_width = static_cast<JDIMENSION>(frame.Width);
    info.image_height = static_cast<JDIMENSION>(frame.Height);
    info.input_components = static_cast<int>(frame.Components.size());
    // Any count but one is taken as YCbCr, so callers check the count first, as EncodeFrame does.
    info.in_color_space = frame.Components.size() == 1 ? JCS_GRAYSCALE : JCS_YCbCr;
    jpeg_set_defaults(&info);
    KeepBaselineSettings(info);
    for (std::size_t t = 0; t < tables.size(); ++t)
        AddTable(info, static_cast<int>(t), tables[t]);
    for (std::size_t c = 0; c < frame.Components.size(); ++c) {
        jpeg_component_info& component = info.comp_info[c];
        component.h_samp_factor = frame.Components[c].HorizontalSampling;
        component.v_samp_factor = frame.Components[c].VerticalSampling;
        // Replaces the default choice, which puts Cb and Cr on table 1: a colour frame with a
        // single table needs 0 for all three.
        component.quant_tbl_no = static_cast<int>(frame.Components[c].Table);
    }
}

LevelFrame ColourFrame(const std::array<const block::ImageLevels*, 3>& levels, block::ChromaSampling sampling, int width,
                       int height, const block::ColourTables& tables)
{
    const block::SharedPixels shared = block::SharedBy(sampling);
    LevelFrame frame;
    frame.Width = width;
    frame.Height = height;
    frame.Tables = {tables.Luminance, tables.Chrominance};
    // Only pointers to the levels are stored, so they must outlive the frame. The last number is
    // the index into Tables.
    frame.Components = {LevelComponent{levels[0], shared.Across, shared.Down, 0}, LevelComponent{levels[1], 1, 1, 1},
                        LevelComponent{levels[2], 1, 1, 1}};
    return frame;
}

} // namespace jpeg
