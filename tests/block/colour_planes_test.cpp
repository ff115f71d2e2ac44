/*
 * Checks how a colour picture is split into Y, Cb and Cr planes and put together again. MakePlanes
 * is held against a second computation, ExpectedChroma, over sizes chosen for their edges, then
 * against a single row of three pixels whose Cb values are known. PlanesToColour is judged from
 * the planes it is given, not from the source picture, so what subsampling loses does not count as
 * an error. The last test hands MakePlanes a picture one byte short.
 */
#include "block/colour_conversion.h"
#include "block/colour_planes.h"
#include "block/colour_test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using block::ChromaSampling;

// A chroma sample as the definition gives it, apart from the code's own
// walk: the mean, halves up, of the Cb (or Cr) values of the pixels that
// share it; columns past the picture's edge stand in as its last column, and
// rows past the last row of samples repeat that row.
int ExpectedChroma(const block::ColourImage& image, block::SharedPixels shared, int chromaHeight, int x, int y,
    bool cb)
{
    // Only the row is held to the range of samples, because rows and columns are padded
    // differently. At width 34 with two pixels across, sample 16 averages columns 32 and 33, while
    // sample 17, in the padding, takes column 33 twice and may differ from sample 16.
    const int row = std::min(y, chromaHeight - 1);
    int sum = 0;
    for (int dy = 0; dy < shared.Down; ++dy)
        for (int dx = 0; dx < shared.Across; ++dx) {
            const int px = std::min(x * shared.Across + dx, image.Width - 1);
            const int py = std::min(row * shared.Down + dy, image.Height - 1);
            const std::size_t at = image.IndexOf(px, py);
            const block::YCbCr colour = block::YCbCrOf(image.Pixels[at], image.Pixels[at + 1], image.Pixels[at + 2]);
            sum += cb ? colour.Cb : colour.Cr;
        }
    const int count = shared.Across * shared.Down;
    // Half the count added before the integer division rounds halves up: four values summing to
    // 402 give (402 + 2) / 4 = 101, while 401 gives 100. A count of one adds nothing.
    return (sum + count / 2) / count;
}

// The chroma sizes are in samples before padding. An odd side rounds up, so 21 x 13 shared two
// each way gives 11 x 7.
struct PlaneCase {
    ChromaSampling sampling;
    int width, height;
    int chromaWidth, chromaHeight;
};

// Sizes that end inside a pair, inside a block and on a block's edge.
TEST(MakePlanes, SubsamplesByMeansAndPadsAsTheCoderDoes)
{
    const PlaneCase cases[] = {
        {ChromaSampling::Full, 21, 13, 21, 13},
        {ChromaSampling::HalfAcross, 21, 13, 11, 13},
        {ChromaSampling::HalfAcross, 34, 8, 17, 8},
        {ChromaSampling::HalfEachWay, 21, 13, 11, 7},
        {ChromaSampling::HalfEachWay, 20, 18, 10, 9},
        {ChromaSampling::HalfEachWay, 1, 1, 1, 1},
    };
    for (const PlaneCase& c : cases) {
        SCOPED_TRACE(std::string(block::ChromaSamplingName(c.sampling)) + " " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        const block::ColourImage image = block::MakeColourTestImage(c.width, c.height);
        const block::ColourPlanes planes = block::MakePlanes(image, c.sampling);
        const block::ColourPlane& y = planes.Of(block::Channel::Y);
        EXPECT_EQ(y.Width, c.width);
        EXPECT_EQ(y.Height, c.height);
        // Rounds up to whole blocks of 8: 21 gives 28 / 8 * 8 = 24, and a size already on a
        // block's edge stays as it is.
        EXPECT_EQ(y.Padded.Width, (c.width + 7) / 8 * 8);
        EXPECT_EQ(y.Padded.Height, (c.height + 7) / 8 * 8);
        for (int py = 0; py < y.Padded.Height; ++py)
            for (int px = 0; px < y.Padded.Width; ++px) {
                // Luma padding repeats the last column and the last row: at width 21, columns 21
                // to 23 must equal column 20.
                const std::size_t at = image.IndexOf(std::min(px, c.width - 1), std::min(py, c.height - 1));
                ASSERT_EQ(y.Padded.At(px, py), block::YCbCrOf(image.Pixels[at], image.Pixels[at + 1], image.Pixels[at + 2]).Y);
            }
        for (const block::Channel channel : {block::Channel::Cb, block::Channel::Cr}) {
            const block::ColourPlane& plane = planes.Of(channel);
            EXPECT_EQ(plane.Width, c.chromaWidth);
            EXPECT_EQ(plane.Height, c.chromaHeight);
            EXPECT_EQ(plane.Padded.Width, (c.chromaWidth + 7) / 8 * 8);
            EXPECT_EQ(plane.Padded.Height, (c.chromaHeight + 7) / 8 * 8);
            for (int py = 0; py < plane.Padded.Height; ++py)
                for (int px = 0; px < plane.Padded.Width; ++px)
                    ASSERT_EQ(plane.Padded.At(px, py), ExpectedChroma(image, block::SharedBy(c.sampling), c.chromaHeight,
                                                           px, py, channel == block::Channel::Cb))
                        << block::ChannelName(channel) << " " << px << "," << py;
        }
    }
}

// Two pixels whose Cb values are 100 and 101 share 101; the picture's last
// column, alone in its pair, is its own mean.
TEST(MakePlanes, RoundsAMeanAtItsHalfUp)
{
    block::ColourImage image = block::BlankColourImage(3, 1);
    const block::Rgb colours[] = {{0, 0, 0}, {0, 0, 2}, {0, 0, 200}};
    for (int x = 0; x < 3; ++x) {
        const std::size_t at = image.IndexOf(x, 0);
        image.Pixels[at] = colours[x].R;
        image.Pixels[at + 1] = colours[x].G;
        image.Pixels[at + 2] = colours[x].B;
    }
    // Cb 128 and 129 (128 + 1), then 228.
    const block::ColourPlanes planes = block::MakePlanes(image, ChromaSampling::HalfAcross);
    // Sample 0 is (128 + 129 + 1) / 2 = 129, where plain truncation would give 128. Sample 1 takes
    // column 2 twice, and (7, 7) lies in the padding both ways.
    const block::ColourPlane& cb = planes.Of(block::Channel::Cb);
    EXPECT_EQ(cb.Padded.At(0, 0), 129);
    EXPECT_EQ(cb.Padded.At(1, 0), 228);
    EXPECT_EQ(cb.Padded.At(7, 7), 228);
}

TEST(PlanesToColour, RepeatsEachChromaSampleOverThePixelsThatSharedIt)
{
    const block::ColourImage image = block::MakeColourTestImage(13, 11);
    for (const ChromaSampling sampling : block::kChromaSamplings) {
        const block::ColourPlanes planes = block::MakePlanes(image, sampling);
        const block::SharedPixels shared = block::SharedBy(sampling);
        const block::ColourImage shown = block::PlanesToColour(planes, 13, 11);
        ASSERT_EQ(shown.Pixels.size(), image.Pixels.size());
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 13; ++x) {
                // Integer division finds the shared sample: with two pixels across, columns 4 and
                // 5 both read sample 2, and column 12, alone in its pair, reads sample 6.
                const block::Rgb expected = block::RgbOf(planes.Of(block::Channel::Y).Padded.At(x, y),
                    planes.Of(block::Channel::Cb).Padded.At(x / shared.Across, y / shared.Down),
                    planes.Of(block::Channel::Cr).Padded.At(x / shared.Across, y / shared.Down));
                const std::size_t at = shown.IndexOf(x, y);
                ASSERT_EQ((block::Rgb{shown.Pixels[at], shown.Pixels[at + 1], shown.Pixels[at + 2]}), expected) << x << "," << y;
            }
    }
}

TEST(MakePlanes, RefusesPixelsThatDoNotFillTheSize)
{
    block::ColourImage image = block::BlankColourImage(4, 4);
    // At three bytes a pixel, 4 x 4 needs 48 bytes; 47 would leave the last pixel without its
    // blue.
    image.Pixels.pop_back();
    EXPECT_THROW(block::MakePlanes(image, ChromaSampling::Full), std::invalid_argument);
}

} // namespace
