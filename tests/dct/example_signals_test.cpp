// The example signals: their samples, and that each shows in the
// coefficients what it is there to show.
#include "captions_recorder.h"
#include "dct/example_signals.h"
#include "model_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

struct ShapeCase {
    dct::ExampleShape shape;
    dct::SampleBlock samples;
};

TEST(ExampleSignals, ShapesHaveTheirClassicSamples)
{
    // The ramp is 255 j / 7 rounded: j 1 gives 36.43 and so 36, j 2 gives 72.86 and so 73. Whole
    // samples allow exact comparison.
    for (const ShapeCase& example : {
             ShapeCase{dct::ExampleShape::Flat, {128, 128, 128, 128, 128, 128, 128, 128}},
             ShapeCase{dct::ExampleShape::Ramp, {0, 36, 73, 109, 146, 182, 219, 255}},
             ShapeCase{dct::ExampleShape::Step, {0, 0, 0, 0, 255, 255, 255, 255}},
             ShapeCase{dct::ExampleShape::Spike, {255, 0, 0, 0, 0, 0, 0, 0}},
             ShapeCase{dct::ExampleShape::Alternating, {0, 255, 0, 255, 0, 255, 0, 255}},
         })
        EXPECT_EQ(dct::ExampleSamples(example.shape), example.samples);
}

TEST(ExampleSignals, EachCosineStandsAloneInItsCoefficient)
{
    // Sample j is 128 + 100 cos((2j + 1) pi / 16) rounded: j 0 gives 128 + 98.08, so 226.
    EXPECT_EQ(dct::CosineSamples(1), (dct::SampleBlock{226, 211, 184, 148, 108, 72, 45, 30}));
    for (int k = dct::kLowestCosineFrequency; k <= dct::kHighestCosineFrequency; ++k) {
        SCOPED_TRACE(k);
        const DctModel model = ModelOf(dct::CosineSamples(k));
        for (int i = 0; i < dct::kBlockLength; ++i) {
            // An amplitude of 100 comes out as 200 because the squared cosines sum to 4 over the
            // row and the DCT weight is 1/2. Index 0 is checked too, so the row must also average
            // close to 128.
            const double coefficient = model.Coefficients[static_cast<std::size_t>(i)];
            // Rounding the samples leaves well under one in the others.
            if (i == k)
                EXPECT_NEAR(coefficient, 200.0, 1.0);
            else
                EXPECT_LT(std::abs(coefficient), 1.0);
        }
    }
}

TEST(ExampleSignals, RandomSamplesAreWholeGreyLevelsAndVary)
{
    std::mt19937 engine(11);
    std::set<double> seen;
    dct::SampleBlock previous{};
    for (int round = 0; round < 200; ++round) {
        const dct::SampleBlock samples = dct::RandomSamples(engine);
        // The first round compares with the all-zero block, later ones with the row before, so an
        // engine that does not advance is caught.
        EXPECT_NE(samples, previous);
        for (const double sample : samples) {
            EXPECT_EQ(sample, std::round(sample));
            EXPECT_GE(sample, 0.0);
            EXPECT_LE(sample, 255.0);
            seen.insert(sample);
        }
        previous = samples;
    }
    // 200 rounds of eight make 1600 draws, enough to expect both ends of the range; a range that
    // stopped at 254 would fail here.
    EXPECT_TRUE(seen.count(0.0) && seen.count(255.0));
}

} // namespace
