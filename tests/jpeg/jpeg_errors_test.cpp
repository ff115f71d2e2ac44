/*
 * Feeds the JPEG writers and readers input they can't take and checks which exception comes out:
 * jpeg::JpegError where libjpeg itself refuses, std::invalid_argument or std::out_of_range where
 * the arguments contradict each other or exceed what baseline JPEG can code. The refused frames
 * each differ from an accepted one in a single respect, so the exception can be put down to that.
 * The last test ties FitsJpeg to the limit on a side that the encoder meets.
 */
#include "jpeg/jpeg_decode.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_lesson.h"
#include "jpeg/jpeg_levels.h"
#include "jpeg/jpeg_error.h"
#include "block/test_images.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// libjpeg's refusals come back as exceptions with its message, and it never
// writes to the terminal, not even its warnings.
TEST(JpegErrors, ComeBackAsExceptionsAndNothingIsPrinted)
{
    // Capture starts ahead of the first refusal and ends after the shortened file is decoded, so
    // error messages and warnings alike would show up in it.
    testing::internal::CaptureStderr();
    EXPECT_THROW(jpeg::EncodeBaseline(block::BlankImage(0, 0), dct::ScaledLuminanceTable(50)), jpeg::JpegError);
    EXPECT_THROW(jpeg::EncodeBaseline(block::BlankImage(70000, 1), dct::ScaledLuminanceTable(50)), jpeg::JpegError);
    const jpeg::JpegBytes garbage{0x12, 0x34, 0x56};
    EXPECT_THROW(jpeg::DecodeGrey(garbage), jpeg::JpegError);
    EXPECT_THROW(jpeg::ReadContents(jpeg::JpegBytes{}), jpeg::JpegError);

    // Cut short in the scan: libjpeg warns, pads the rest, and carries on.
    jpeg::JpegBytes cut =
        jpeg::EncodeBaseline(block::MakeTestImage(block::TestImage::Texture, 64, 64), dct::ScaledLuminanceTable(90));
    cut.resize(cut.size() / 2);
    const block::GreyImage decoded = jpeg::DecodeGrey(cut);
    EXPECT_EQ(decoded.Width, 64);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // EXPECT_THROW checks the type alone; the exception is caught by hand here to look at what it
    // carries.
    try {
        jpeg::DecodeGrey(garbage);
        FAIL() << "no exception";
    } catch (const jpeg::JpegError& error) {
        EXPECT_EQ(error.Failure().reason, jpeg::JpegReason::Library);
        EXPECT_NE(error.Failure().libraryCode, 0);
        EXPECT_NE(error.Failure().libraryText, "");
    }
}

TEST(JpegErrors, InputsAreCheckedBeforeLibjpegSeesThem)
{
    block::StepTable steps = dct::ScaledLuminanceTable(50);
    block::GreyImage image = block::BlankImage(16, 16);
    image.Pixels.pop_back();
    EXPECT_THROW(jpeg::EncodeBaseline(image, steps), std::invalid_argument);

    block::ImageLevels levels = block::QuantiseImage(block::BlankImage(16, 8), steps);
    // The levels hold two blocks side by side, while a width of 17 needs three.
    EXPECT_THROW(jpeg::EncodeLevels(levels, 17, 8, steps), std::invalid_argument);
    EXPECT_THROW(jpeg::EncodeLevels(levels, -16, 8, steps), std::invalid_argument);
    // Baseline codes DC differences of up to 2047 either way: 2000 itself would fit, 2064 doesn't.
    levels.Blocks[1][0] = 2000; // a DC difference of 2000 - (-64)
    EXPECT_THROW(jpeg::EncodeLevels(levels, 16, 8, steps), std::out_of_range);
    levels.Blocks[1][0] = 0;
    // AC levels end at 1023 either way. The DC goes back to 0 first, so this level is the one
    // cause left.
    levels.Blocks[1][5] = -1024;
    EXPECT_THROW(jpeg::EncodeLevels(levels, 16, 8, steps), std::out_of_range);
    levels.Blocks[1][5] = 0;
    // A baseline table stores each step in one byte, so 255 is the largest that fits.
    steps[3] = 256;
    EXPECT_THROW(jpeg::EncodeLevels(levels, 16, 8, steps), std::invalid_argument);
}

// Only one grey component at full size, or Y, Cb and Cr with the colour
// differences at 1x1, is written: any other frame is refused before libjpeg
// starts, not written wrong.
TEST(JpegErrors, FramesOtherThanGreyOrYCbCrAreRefused)
{
    const block::StepTable steps = dct::ScaledLuminanceTable(50);
    const block::ImageLevels levels = block::QuantiseImage(block::BlankImage(16, 8), steps);
    const block::ImageLevels half = block::QuantiseImage(block::BlankImage(8, 8), steps);
    const jpeg::LevelFrame grey{16, 8, {steps}, {jpeg::LevelComponent{&levels}}};
    const jpeg::LevelFrame colour{16, 8, {steps, steps},
        {jpeg::LevelComponent{&levels, 2, 1, 0}, jpeg::LevelComponent{&half, 1, 1, 1}, jpeg::LevelComponent{&half, 1, 1, 1}}};
    // Both frames have to be written as they stand, or the exceptions below would say nothing
    // about the changes made to them.
    EXPECT_FALSE(jpeg::EncodeFrame(grey).empty());
    EXPECT_FALSE(jpeg::EncodeFrame(colour).empty());
    std::vector<jpeg::LevelFrame> refused(5, grey);
    refused[0].Components = {jpeg::LevelComponent{&levels}, jpeg::LevelComponent{&levels}};
    refused[1].Components[0].HorizontalSampling = 2;
    // Tables are counted from 0, so 1 points past the single table here, as 2 does past the pair
    // in entry 8.
    refused[2].Components[0].Table = 1;
    refused[3].Tables = {steps, steps};
    refused[4].Components[0].Levels = nullptr;
    for (std::size_t i = 0; i < 5; ++i)
        refused.push_back(colour);
    refused[5].Components[1].HorizontalSampling = 2; // a colour difference not at 1x1
    refused[6].Components[0].HorizontalSampling = 3; // a factor beyond 2
    // With Y at 1x1 too, a colour difference would need two blocks to cover 16 columns, and half
    // has one.
    refused[7].Components[0].HorizontalSampling = 1; // the chroma grids then cover too little
    refused[8].Components[2].Table = 2;
    refused[9].Tables = {steps, steps, steps};
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(jpeg::EncodeFrame(refused[i]), std::invalid_argument) << i;
}

TEST(JpegLimit, IsEverySideFromOneToLibjpegsLargest)
{
    // 65500 and 65501 lie on either side of the limit, and each side is tried alone so that
    // checking just one of them would fail.
    const struct {
        int width;
        int height;
        bool fits;
    } cases[] = {{1, 1, true}, {65500, 65500, true}, {65501, 8, false}, {8, 65501, false}, {0, 8, false},
                 {8, 0, false}, {70000, 8, false}, {-1, 8, false}};
    for (const auto& c : cases)
        EXPECT_EQ(jpeg::FitsJpeg(c.width, c.height), c.fits) << c.width << "x" << c.height;
    EXPECT_THROW(jpeg::EncodeLesson(block::BlankImage(65501, 1), dct::ScaledLuminanceTable(50)), jpeg::JpegError);
}

} // namespace
