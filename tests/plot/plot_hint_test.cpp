// What the tooltip reads off the plot.
#include "dct/number_text.h"
#include "plot_fixture.h"
#include "plot/plot_hint.h"

using plot::PlotGeometry;
using plot::PlotHint;
using plot::PlotHintAt;

namespace {

using PlotHintTest = PlotTest;

TEST_F(PlotHintTest, OverADotGivesItsNumberFromOneAndItsSample)
{
    SetSamples({0, 0, 200, -2147483648.0, 0, 0, 0, 0});
    const PlotGeometry plot(kDesignWidth, kDesignHeight);
    const PlotHint third = PlotHintAt(plot, model_, plot.Column(2) + 3, plot.Row(200) - 4);
    EXPECT_EQ(third.kind, PlotHint::Kind::Sample);
    EXPECT_EQ(third.sampleNumber, 3);
    EXPECT_EQ(third.value, "200");
    // Its dot is far off, so the pointer where the fourth's column meets
    // the zero line reads the signal.
    EXPECT_EQ(PlotHintAt(plot, model_, plot.Column(3), plot.Row(0)).kind, PlotHint::Kind::Rebuilt);
}

struct ColumnCase {
    int x;
    const char* position; // nullptr: nothing to read there
};

TEST_F(PlotHintTest, BetweenTheDotsGivesTheTenthAndTheRebuiltValueThere)
{
    SetSamples({255, 0, 0, 0, 0, 0, 0, 0});
    model_.CoefficientCount = 3;
    const PlotGeometry plot(kDesignWidth, kDesignHeight);
    // sx is about 49.57, so a tenth is about five columns, and the ends
    // read as 0.0 (never "-0.0") and 7.0 for half a tenth beyond them.
    for (const ColumnCase& column : {ColumnCase{37, nullptr}, ColumnCase{39, "0.0"}, ColumnCase{40, "0.0"},
                                     ColumnCase{154, "2.3"}, ColumnCase{155, "2.3"}, ColumnCase{388, "7.0"},
                                     ColumnCase{390, nullptr}}) {
        SCOPED_TRACE(column.x);
        const PlotHint hint = PlotHintAt(plot, model_, column.x, 30);
        if (!column.position) {
            EXPECT_EQ(hint.kind, PlotHint::Kind::None);
            continue;
        }
        EXPECT_EQ(hint.kind, PlotHint::Kind::Rebuilt);
        EXPECT_EQ(hint.position, column.position);
        EXPECT_EQ(hint.value, dct::FormatFixed(EvaluateIDCT(model_, std::stod(column.position)), 4));
    }
}

TEST_F(PlotHintTest, BoxWithoutPositionAxisReadsOnlyDots)
{
    const PlotGeometry squeezed(80, kDesignHeight);
    EXPECT_EQ(PlotHintAt(squeezed, model_, 40, squeezed.Row(0)).kind, PlotHint::Kind::Sample);
    EXPECT_EQ(PlotHintAt(squeezed, model_, 40, 0).kind, PlotHint::Kind::None);
}

} // namespace
