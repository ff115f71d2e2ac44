#include "jpeg/jpeg_decode.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_error.h"
#include "block/test_images.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// libjpeg's refusals come back as exceptions with its message, and it never
// writes to the terminal, not even its warnings.
TEST(JpegErrors, ComeBackAsExceptionsAndNothingIsPrinted)
{
    testing::internal::CaptureStderr();
    EXPECT_THROW(EncodeBaseline(BlankImage(0, 0), ScaledLuminanceTable(50)), JpegError);
    EXPECT_THROW(EncodeBaseline(BlankImage(70000, 1), ScaledLuminanceTable(50)), JpegError);
    const JpegBytes garbage{0x12, 0x34, 0x56};
    EXPECT_THROW(DecodeGrey(garbage), JpegError);
    EXPECT_THROW(ReadContents(JpegBytes{}), JpegError);

    // Cut short in the scan: libjpeg warns, pads the rest, and carries on.
    JpegBytes cut = EncodeBaseline(MakeTestImage(TestImage::Texture, 64, 64), ScaledLuminanceTable(90));
    cut.resize(cut.size() / 2);
    const GreyImage decoded = DecodeGrey(cut);
    EXPECT_EQ(decoded.Width, 64);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    try {
        DecodeGrey(garbage);
        FAIL() << "no exception";
    } catch (const JpegError& error) {
        EXPECT_EQ(error.Failure().reason, JpegReason::Library);
        EXPECT_NE(error.Failure().libraryCode, 0);
        EXPECT_NE(error.Failure().libraryText, "");
    }
}

TEST(JpegErrors, InputsAreCheckedBeforeLibjpegSeesThem)
{
    StepTable steps = ScaledLuminanceTable(50);
    GreyImage image = BlankImage(16, 16);
    image.Pixels.pop_back();
    EXPECT_THROW(EncodeBaseline(image, steps), std::invalid_argument);

    ImageLevels levels = QuantiseImage(BlankImage(16, 8), steps);
    EXPECT_THROW(EncodeLevels(levels, 17, 8, steps), std::invalid_argument);
    EXPECT_THROW(EncodeLevels(levels, -16, 8, steps), std::invalid_argument);
    levels.Blocks[1][0] = 2000; // a DC difference of 2000 - (-64)
    EXPECT_THROW(EncodeLevels(levels, 16, 8, steps), std::out_of_range);
    levels.Blocks[1][0] = 0;
    levels.Blocks[1][5] = -1024;
    EXPECT_THROW(EncodeLevels(levels, 16, 8, steps), std::out_of_range);
    levels.Blocks[1][5] = 0;
    steps[3] = 256;
    EXPECT_THROW(EncodeLevels(levels, 16, 8, steps), std::invalid_argument);
}

} // namespace
