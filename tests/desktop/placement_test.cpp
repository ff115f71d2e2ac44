#include "desktop/placement.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    Box area;
    Box expected;
};

constexpr Box kDesigned{500, 139, 435, 452};

TEST(Placement, MovesTheWindowJustEnoughToLieOnTheScreen)
{
    const Case cases[] = {
        {"fits: stays at its designed place", {0, 0, 1024, 768}, kDesigned},
        {"scale 2 on 1600x900: 800 wide", {0, 0, 800, 450}, {365, 0, 435, 452}},
        {"narrow screen: only the left moves", {0, 0, 900, 700}, {465, 139, 435, 452}},
        {"short screen with a panel on top", {0, 30, 1280, 500}, {500, 78, 435, 452}},
        {"second screen to the right", {1920, 0, 1280, 1024}, {1920, 139, 435, 452}},
        {"screen above and to the left", {-1280, -1024, 1280, 1024}, {-435, -452, 435, 452}},
        {"window larger than the screen: top left kept on it", {0, 0, 300, 200}, {0, 0, 435, 452}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MovedInto(kDesigned, c.area), c.expected) << c.what;
}

TEST(Placement, ExtremeCoordinatesDoNotOverflow)
{
    const Box far{2147483000, -2147483000, 435, 452};
    EXPECT_EQ(MovedInto(far, {0, 0, 1024, 768}), (Box{589, 0, 435, 452}));
}

} // namespace
