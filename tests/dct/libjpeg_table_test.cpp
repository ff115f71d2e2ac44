// Our quality rule against the one libjpeg itself applies when it writes a
// file, at every quality.
#include "dct/jpeg_quality.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <jpeglib.h>

namespace {

// The luminance table libjpeg would write at this quality, in natural order.
std::array<int, dct::kBlockCells> LibjpegLuminanceTable(int quality)
{
    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    compress.input_components = 1;
    compress.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, quality, TRUE);
    std::array<int, dct::kBlockCells> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = compress.quant_tbl_ptrs[0]->quantval[i];
    jpeg_destroy_compress(&compress);
    return table;
}

TEST(ScaledLuminanceTable, IsLibjpegsBaselineTableAtEveryQuality)
{
    for (int quality = dct::kLowestQuality; quality <= dct::kHighestQuality; ++quality)
        EXPECT_EQ(dct::ScaledLuminanceTable(quality), LibjpegLuminanceTable(quality)) << "quality " << quality;
}

} // namespace
