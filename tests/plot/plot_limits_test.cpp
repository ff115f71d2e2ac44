// Coordinates beyond int: the conversion itself, the extreme samples on a tall
// paint box, and box sizes at the ends of int.
#include "plot_fixture.h"

#include "plot/pixel.h"

#include <iomanip>
#include <limits>
#include <ostream>
#include <vector>

using plot::TruncateToPixel;

namespace {

// The pixel limits as int, and below them the same two values as double. A double holds both
// exactly, so they can be compared with ==.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr double kLowestSample = -2147483648.0;
constexpr double kHighestSample = 2147483647.0;

struct ConversionCase {
    double value;
    int pixel;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Twelve digits keep
// 2147483647.9 apart from 2147483648, which the default six would print alike.
void PrintTo(const ConversionCase& c, std::ostream* out)
{
    *out << std::setprecision(12) << c.value << " -> " << c.pixel;
}

class PlotPixelTest : public ::testing::TestWithParam<ConversionCase> {};

// Checks the conversion alone, before the tests below rely on it through whole paintings.
TEST_P(PlotPixelTest, TruncatesTowardZeroAndPinsAtTheEndsOfInt)
{
    EXPECT_EQ(TruncateToPixel(GetParam().value), GetParam().pixel);
}

// Pairs sit on both sides of each limit: 2147483647.9 still truncates into range while
// 2147483648.0 is the first value past it, and likewise -2147483648.9 and -2147483649.0.
// Infinities pin like large numbers, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Values, PlotPixelTest,
    ::testing::Values(ConversionCase{12.9, 12}, ConversionCase{-12.9, -12}, ConversionCase{-39.5, -39},
                      ConversionCase{-0.9, 0}, ConversionCase{2147483647.0, kMax},
                      ConversionCase{2147483647.9, kMax}, ConversionCase{2147483648.0, kMax},
                      ConversionCase{1e300, kMax}, ConversionCase{std::numeric_limits<double>::infinity(), kMax},
                      ConversionCase{-2147483648.0, kMin}, ConversionCase{-2147483648.9, kMin},
                      ConversionCase{-2147483649.0, kMin}, ConversionCase{-1e300, kMin},
                      ConversionCase{-std::numeric_limits<double>::infinity(), kMin},
                      ConversionCase{std::numeric_limits<double>::quiet_NaN(), 0}));

// On 4000 by 4000 pixels an extreme sample lies some 1.4e10 pixels away.
constexpr int kTallBox = 4000;
// Half of the box height, as the margins above and below are equal.
constexpr int kTallBoxZeroRow = 2000;

using PlotLimitsTest = PlotTest;

// Row at which a sample near a limit, or the signal through it, is pinned;
// a zero sample stays on the zero line.
int ExpectedRow(double sample)
{
    // Rows grow downward, so the lowest sample is pinned at the largest row and the highest at the
    // smallest.
    if (sample == kLowestSample)
        return kMax;
    if (sample == kHighestSample)
        return kMin;
    return kTallBoxZeroRow;
}

TEST_F(PlotLimitsTest, ExtremeSamplesArePinnedWhileTheRestStaysInPlace)
{
    // All low, all high, and a mix with zeros that shows pinned and ordinary points side by side.
    const std::array<double, dct::kBlockLength> sampleSets[]{
        {kLowestSample, kLowestSample, kLowestSample, kLowestSample, kLowestSample, kLowestSample,
         kLowestSample, kLowestSample},
        {kHighestSample, kHighestSample, kHighestSample, kHighestSample, kHighestSample, kHighestSample,
         kHighestSample, kHighestSample},
        {kLowestSample, kHighestSample, 0, kHighestSample, kLowestSample, 0, kLowestSample, kHighestSample},
    };
    // Has to be painted before SetSamples runs, while the model still holds its zero samples.
    const std::vector<CanvasCall> calmCalls = Paint(kTallBox, kTallBox, false).calls;
    // Everything before the eight dots and the eight vertices.
    const std::vector<CanvasCall> calmLayout(calmCalls.begin(), calmCalls.end() - 16);
    // Confirms that the cut of 16 calls fell in the right place: the zero line's end, followed by
    // the two brush calls, must close the layout.
    ASSERT_EQ(calmLayout.at(calmLayout.size() - 3), LineTo(3960, kTallBoxZeroRow));

    for (const auto& samples : sampleSets) {
        SetSamples(samples);
        for (const bool showAll : {false, true}) {
            SCOPED_TRACE(testing::Message() << "samples from " << samples[0] << ", show all " << showAll);
            const RecordingCanvas canvas = Paint(kTallBox, kTallBox, showAll);

            const std::vector<CanvasCall> layout(canvas.calls.begin(),
                                                 canvas.calls.begin() + static_cast<std::ptrdiff_t>(calmLayout.size()));
            // Extreme samples may move the dots and the signal but not the frame, grid or zero
            // line.
            EXPECT_EQ(layout, calmLayout);

            const std::vector<CanvasCall> dots = canvas.Ellipses();
            ASSERT_EQ(dots.size(), 8u);
            for (std::size_t i = 0; i < dots.size(); ++i) {
                // The 3920 columns between the margins divide into seven gaps of 560, so the last
                // dot is centred at 3960.
                const int cx = 40 + 560 * static_cast<int>(i);
                const int cy = ExpectedRow(samples[i]);
                // A dot edge pushed past a limit stays at the limit, while the opposite edge is
                // still five pixels away. The test also avoids computing kMin - 5 or kMax + 5,
                // which would overflow.
                const int top = cy == kMin ? kMin : cy - 5;
                const int bottom = cy == kMax ? kMax : cy + 5;
                EXPECT_EQ(dots[i], Ellipse(cx - 5, top, cx + 5, bottom)) << "dot " << i;
            }

            // Near whole positions the signal passes through the samples, so
            // it is pinned just like the dots.
            const std::vector<CanvasCall> signal = canvas.Signal();
            // The curve has ten vertices per gap, so sample i lies at vertex 10 * i; the line has
            // one vertex per sample.
            const std::size_t step = showAll ? 10 : 1;
            ASSERT_EQ(signal.size(), 7 * step + 1);
            for (std::size_t i = 0; i < dct::kBlockLength; ++i) {
                const int row = signal[i * step].y1;
                if (samples[i] == 0) {
                    // Rebuilding a zero among huge neighbours leaves a small rounding error, and
                    // truncation can turn that into a neighbouring row.
                    EXPECT_NEAR(row, kTallBoxZeroRow, 1) << "vertex " << i * step;
                } else {
                    // No tolerance is needed: the value lies so far beyond int that rounding
                    // cannot bring it back from the limit.
                    EXPECT_EQ(row, ExpectedRow(samples[i])) << "vertex " << i * step;
                }
            }
        }
    }
}

TEST_F(PlotLimitsTest, BoxSizesAtTheEndsOfIntPinTheFrame)
{
    struct Case {
        int width;
        int height;
        int right;
        int bottom;
    };
    // Subtracting the margin of 40 from kMax stays in range and is exact, but from kMin it leaves
    // int, so that edge is pinned at kMin. The mixed cases show that width and height are pinned
    // independently.
    const Case cases[]{
        {kMax, kMax, kMax - 40, kMax - 40},
        {kMin, kMin, kMin, kMin},
        {kMin, kMax, kMin, kMax - 40},
        {kMax, kMin, kMax - 40, kMin},
    };
    // Extreme samples are combined with extreme boxes, so both large values meet in one
    // calculation.
    SetSamples({kLowestSample, kHighestSample, 0, kHighestSample, kLowestSample, 0, kLowestSample, kHighestSample});
    for (const Case& c : cases) {
        for (const bool showAll : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.width << " by " << c.height << ", show all " << showAll);
            const RecordingCanvas canvas = Paint(c.width, c.height, showAll);
            // The first two calls set the pen; the next four draw the frame, whose top and left
            // stay at the margin of 40 for all sizes.
            const std::vector<CanvasCall> frame(canvas.calls.begin() + 2, canvas.calls.begin() + 6);
            EXPECT_EQ(frame, (std::vector<CanvasCall>{MoveTo(c.right, 40), LineTo(c.right, c.bottom),
                                                      LineTo(40, c.bottom), LineTo(40, 40)}));
            // The number of vertices depends on the show-all switch and not on the size of the
            // box.
            EXPECT_EQ(canvas.Signal().size(), showAll ? 71u : 8u);
        }
    }
}

} // namespace
