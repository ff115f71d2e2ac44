#include "block/chrominance_tables.h"
#include "block/colour_pass.h"
#include "block/colour_test_image.h"
#include "jpeg/jpeg_decode.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_levels.h"
#include "jpeg/jpeg_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <tuple>

#include <jpeglib.h>

namespace {

using block::Channel;
using block::ChromaSampling;

// Neither side a multiple of 16, and 197 = 24 blocks and 5 pixels, so at
// 4:2:2 and 4:2:0 the last MCU of each row has a Y block only to fill it
// out, and at 4:2:0 so has the last row of MCUs.
constexpr int kWidth = 197;
constexpr int kHeight = 131;

using PictureSamplingAndQuality = std::tuple<block::ColourTestImage, ChromaSampling, int>;

std::string ParamName(const testing::TestParamInfo<PictureSamplingAndQuality>& param)
{
    std::string name(block::ChromaSamplingName(std::get<1>(param.param)));
    std::replace(name.begin(), name.end(), ':', '_');
    const bool strokes = std::get<0>(param.param) == block::ColourTestImage::Strokes;
    return std::string(strokes ? "strokes" : "wash") + "_s" + name + "_q" + std::to_string(std::get<2>(param.param));
}

class ColourAgainstLibjpeg : public testing::TestWithParam<PictureSamplingAndQuality> {
protected:
    ChromaSampling Sampling() const { return std::get<1>(GetParam()); }
    block::ColourTables Tables() const { return block::ScaledColourTables(std::get<2>(GetParam())); }
    block::ColourImage Image() const { return block::MakeColourTestImage(kWidth, kHeight, std::get<0>(GetParam())); }

    block::ColourResult Lesson(const block::ColourImage& image) const
    {
        block::ImagePassControl control;
        control.KeepLevels = true;
        return *block::CompressColour(image, block::MakePlanes(image, Sampling()), Tables(), control);
    }
};

// Both files, the lesson's and libjpeg's own, decode and carry the two
// tables, Y's sampling factors and 1x1 for Cb and Cr.
TEST_P(ColourAgainstLibjpeg, WritesFilesThatCarryBothTablesAndTheSampling)
{
    const block::ColourImage image = Image();
    const block::SharedPixels shared = block::SharedBy(Sampling());
    for (const jpeg::JpegBytes& file :
         {jpeg::EncodeColourLesson(image, Sampling(), Tables()), jpeg::EncodeColourBaseline(image, Sampling(), Tables())}) {
        const jpeg::FrameContents frame = jpeg::ReadFrame(file);
        EXPECT_EQ(frame.Width, kWidth);
        EXPECT_EQ(frame.Height, kHeight);
        ASSERT_EQ(frame.Components.size(), 3U);
        for (const Channel channel : block::kChannels) {
            const jpeg::ComponentContents& component = frame.Components[block::ChannelIndex(channel)];
            const bool y = channel == Channel::Y;
            EXPECT_EQ(component.HorizontalSampling, y ? shared.Across : 1);
            EXPECT_EQ(component.VerticalSampling, y ? shared.Down : 1);
            EXPECT_EQ(component.Steps, block::StepsOf(Tables(), channel));
        }
        const block::ColourImage decoded = jpeg::DecodeColourSimply(file);
        EXPECT_EQ(decoded.Width, kWidth);
        EXPECT_EQ(decoded.Height, kHeight);
    }
}

// libjpeg's own levels from the pixels (fixed-point conversion, its own
// subsampling and integer DCT) against the lesson's exact ones: never more
// than 1 apart, and the same in 99 % of places, but for subsampled colour at
// quality 90. libjpeg rounds a mean of two or four with a bias that
// alternates from one sample to the next (halves down, then up), where the
// lesson rounds every half up, so a quarter of the means of two and an
// eighth of those of four lie 1 apart; at the fine steps of quality 90 that
// moves 1 to 3 % of the chroma levels (with libjpeg's bias instead, 99.3 %
// and more agree).
TEST_P(ColourAgainstLibjpeg, StoresLevelsThatAgreeWithTheLessonsOwn)
{
    const block::ColourImage image = Image();
    const block::ColourResult lesson = Lesson(image);
    const jpeg::FrameContents stored = jpeg::ReadFrame(jpeg::EncodeColourBaseline(image, Sampling(), Tables()));
    for (const Channel channel : block::kChannels) {
        SCOPED_TRACE(block::ChannelName(channel));
        const block::ImageLevels& mine = lesson.Levels[block::ChannelIndex(channel)];
        const block::ImageLevels& theirs = stored.Components[block::ChannelIndex(channel)].Levels;
        ASSERT_EQ(theirs.Across, mine.Across);
        ASSERT_EQ(theirs.Down, mine.Down);
        std::size_t same = 0;
        int farthest = 0;
        for (std::size_t b = 0; b < mine.Blocks.size(); ++b)
            for (std::size_t k = 0; k < 64; ++k) {
                const int apart = std::abs(theirs.Blocks[b][k] - mine.Blocks[b][k]);
                same += apart == 0 ? 1 : 0;
                farthest = std::max(farthest, apart);
            }
        const std::size_t all = 64 * mine.Blocks.size();
        const bool roundedOtherwise = channel != Channel::Y && Sampling() != ChromaSampling::Full && std::get<2>(GetParam()) == 90;
        const double share = roundedOtherwise ? 0.97 : 0.99;
        EXPECT_GE(static_cast<double>(same), share * static_cast<double>(all)) << same << " of " << all;
        EXPECT_LE(farthest, 1);
    }
}

// What libjpeg codes for the blocks that only fill out an MCU, in its own
// file and in the lesson's: every AC level 0 and the DC level of the block
// before it in the MCU, which for the first of a row is the last block of
// the row above.
TEST_P(ColourAgainstLibjpeg, FillsOutMcusAsTheLessonCountsThem)
{
    const block::ColourImage image = Image();
    const block::SharedPixels shared = block::SharedBy(Sampling());
    for (const jpeg::JpegBytes& file :
         {jpeg::EncodeColourLesson(image, Sampling(), Tables()), jpeg::EncodeColourBaseline(image, Sampling(), Tables())}) {
        const jpeg::ComponentContents y = jpeg::ReadFrame(file).Components[0];
        const block::ImageLevels& coded = y.Coded;
        ASSERT_EQ(coded.Across, (y.Levels.Across + shared.Across - 1) / shared.Across * shared.Across);
        ASSERT_EQ(coded.Down, (y.Levels.Down + shared.Down - 1) / shared.Down * shared.Down);
        int fillers = 0;
        for (int row = 0; row < coded.Down; ++row)
            for (int col = 0; col < coded.Across; ++col) {
                if (col < y.Levels.Across && row < y.Levels.Down)
                    continue;
                ++fillers;
                const auto at = [&](int c, int r) { return coded.Blocks[static_cast<std::size_t>(r * coded.Across + c)]; };
                const block::LevelGrid filler = at(col, row);
                const bool firstOfRow = col % shared.Across == 0;
                const int before = firstOfRow ? at(col + shared.Across - 1, row - 1)[0] : at(col - 1, row)[0];
                EXPECT_EQ(filler[0], before) << col << "," << row;
                EXPECT_TRUE(std::all_of(filler.begin() + 1, filler.end(), [](int level) { return level == 0; }))
                    << col << "," << row;
            }
        EXPECT_EQ(fillers > 0, Sampling() != ChromaSampling::Full);
    }
}

// The lesson's own file holds exactly its levels, and its scan is as long as
// the lesson's count of the whole scan says, the last byte padded; and so
// is the scan of a picture of one MCU cut from each corner and edge and the
// inside, filling blocks and all, each the first of its file.
TEST_P(ColourAgainstLibjpeg, CountsTheBitsTheScanTakes)
{
    const block::ColourImage image = Image();
    const block::ColourResult lesson = Lesson(image);
    const jpeg::JpegBytes file = jpeg::EncodeColourLevels(lesson.Levels, Sampling(), kWidth, kHeight, Tables());
    const jpeg::FrameContents frame = jpeg::ReadFrame(file);
    for (const Channel channel : block::kChannels)
        EXPECT_EQ(frame.Components[block::ChannelIndex(channel)].Levels.Blocks,
            lesson.Levels[block::ChannelIndex(channel)].Blocks);
    EXPECT_EQ(jpeg::ScanLength(file), static_cast<std::size_t>((lesson.ScanBits() + 7) / 8));

    const block::SharedPixels shared = block::SharedBy(Sampling());
    const int mcuWidth = 8 * shared.Across;
    const int mcuHeight = 8 * shared.Down;
    const int lastLeft = (kWidth - 1) / mcuWidth * mcuWidth;
    const int lastTop = (kHeight - 1) / mcuHeight * mcuHeight;
    for (const auto& [left, top] : {std::pair{0, 0}, std::pair{mcuWidth * 3, mcuHeight * 2}, std::pair{lastLeft, 0},
             std::pair{0, lastTop}, std::pair{lastLeft, lastTop}}) {
        const int width = std::min(mcuWidth, kWidth - left);
        const int height = std::min(mcuHeight, kHeight - top);
        block::ColourImage one = block::BlankColourImage(width, height);
        for (int y = 0; y < height; ++y)
            std::copy_n(image.Pixels.begin() + static_cast<std::ptrdiff_t>(image.IndexOf(left, top + y)), 3 * width,
                one.Pixels.begin() + static_cast<std::ptrdiff_t>(one.IndexOf(0, y)));
        const block::ColourResult mcu = Lesson(one);
        EXPECT_EQ(jpeg::ScanLength(jpeg::EncodeColourLevels(mcu.Levels, Sampling(), width, height, Tables())),
            static_cast<std::size_t>((mcu.ScanBits() + 7) / 8))
            << left << "," << top;
    }
}

// libjpeg decodes the lesson's file, with its simple upsampling, to the
// lesson's own rebuilt picture within 3 in every channel of every pixel. Its
// fixed-point inverse DCT may put each plane's sample 1 from the exact one;
// B = Y + 1.772 (Cb - 128) spreads that to 2.772 at most (R 2.402, G 2.058),
// and each side then rounds its own value, by at most a half and a hair, so
// the two whole numbers lie less than 4 apart.
TEST_P(ColourAgainstLibjpeg, DecodesTheLessonsFileToItsRebuiltPicture)
{
    const block::ColourImage image = Image();
    const block::ColourResult lesson = Lesson(image);
    const block::ColourImage decoded =
        jpeg::DecodeColourSimply(jpeg::EncodeColourLevels(lesson.Levels, Sampling(), kWidth, kHeight, Tables()));
    ASSERT_EQ(decoded.Pixels.size(), lesson.Rebuilt.Pixels.size());
    int farthest = 0;
    for (std::size_t i = 0; i < decoded.Pixels.size(); ++i)
        farthest = std::max(farthest, std::abs(decoded.Pixels[i] - lesson.Rebuilt.Pixels[i]));
    EXPECT_LE(farthest, 3);
}

INSTANTIATE_TEST_SUITE_P(SamplingsAndQualities, ColourAgainstLibjpeg,
    testing::Combine(testing::ValuesIn(block::kColourTestImages), testing::ValuesIn(block::kChromaSamplings),
        testing::Values(10, 50, 90)),
    ParamName);

template <std::size_t Count>
void ExpectSameHuffmanTable(const JHUFF_TBL* table, const block::HuffmanTable<Count>& ours)
{
    ASSERT_NE(table, nullptr);
    for (std::size_t length = 1; length <= 16; ++length)
        EXPECT_EQ(table->bits[length], ours.Bits[length - 1]) << "length " << length;
    for (std::size_t i = 0; i < Count; ++i)
        EXPECT_EQ(table->huffval[i], ours.Values[i]) << "symbol " << i;
}

// The tables written out here are the ones libjpeg sets for a colour file:
// its standard Huffman tables and, at every quality, its scaled chrominance
// table.
TEST(ChrominanceTables, AreLibjpegsOwn)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    info.in_color_space = JCS_RGB;
    info.input_components = 3;
    jpeg_set_defaults(&info);
    ExpectSameHuffmanTable(info.dc_huff_tbl_ptrs[0], block::kLuminanceDcTable);
    ExpectSameHuffmanTable(info.ac_huff_tbl_ptrs[0], block::kLuminanceAcTable);
    ExpectSameHuffmanTable(info.dc_huff_tbl_ptrs[1], block::kChrominanceDcTable);
    ExpectSameHuffmanTable(info.ac_huff_tbl_ptrs[1], block::kChrominanceAcTable);
    for (int quality = 1; quality <= 100; ++quality) {
        jpeg_set_quality(&info, quality, TRUE);
        const block::StepTable ours = block::ScaledChrominanceTable(quality);
        for (std::size_t k = 0; k < ours.size(); ++k)
            ASSERT_EQ(static_cast<int>(info.quant_tbl_ptrs[1]->quantval[k]), ours[k]) << "quality " << quality << " step " << k;
    }
    jpeg_destroy_compress(&info);
}

// The size alone of libjpeg's own colour file is the file's size, whether it
// fits the counting buffer once or fills it many times; nothing once
// cancelled.
TEST(LibjpegsOwnColourFile, SizeAloneIsTheFilesSize)
{
    struct Case {
        int width;
        int height;
        ChromaSampling sampling;
        int quality;
    };
    const std::atomic<bool> going{false};
    for (const Case shown : {Case{8, 8, ChromaSampling::Full, 50}, Case{197, 131, ChromaSampling::HalfAcross, 20},
                             Case{640, 480, ChromaSampling::HalfEachWay, 95}}) {
        const block::ColourImage image = block::MakeColourTestImage(shown.width, shown.height);
        const block::ColourTables tables = block::ScaledColourTables(shown.quality);
        EXPECT_EQ(jpeg::ColourBaselineSize(image, shown.sampling, tables, going),
                  jpeg::EncodeColourBaseline(image, shown.sampling, tables).size())
            << shown.width << "x" << shown.height << " at " << shown.quality;
    }
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(jpeg::ColourBaselineSize(block::MakeColourTestImage(64, 64), ChromaSampling::HalfEachWay,
                                          block::ScaledColourTables(50), cancelled)
                     .has_value());
}

} // namespace
