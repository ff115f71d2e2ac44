#include "desktop/placement.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    desktop::Box area;
    desktop::Box expected;
};

constexpr desktop::Box kDesigned{500, 139, 435, 452};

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
        EXPECT_EQ(desktop::MovedInto(kDesigned, c.area), c.expected) << c.what;
}

TEST(Placement, ExtremeCoordinatesDoNotOverflow)
{
    const desktop::Box far{2147483000, -2147483000, 435, 452};
    EXPECT_EQ(desktop::MovedInto(far, {0, 0, 1024, 768}), (desktop::Box{589, 0, 435, 452}));
}

struct Opening {
    const char* what;
    desktop::Box area;
    desktop::Box basis; // the first extra window, opened beside the main one
    desktop::Box help;  // the second, opened with the first one open
};

// The main window at its designed place; the basis window then the help
// window opened beside it, as F2 then F1 open them.
TEST(PlacedBeside, ExtraWindowsCoverNeitherTheMainWindowNorEachOtherWhereThereIsRoom)
{
    const desktop::Box basisSize{0, 0, 520, 600};
    const desktop::Box helpSize{0, 0, 600, 560};
    const Opening cases[] = {
        {"1920x1200", {0, 0, 1920, 1200}, {943, 139, 520, 600}, {0, 599, 600, 560}},
        {"1600x1200", {0, 0, 1600, 1200}, {943, 139, 520, 600}, {0, 599, 600, 560}},
        {"3000x1200: all three in a row", {0, 0, 3000, 1200}, {943, 139, 520, 600}, {1471, 139, 600, 560}},
    };
    for (const Opening& c : cases) {
        const desktop::Box basis = desktop::PlacedBeside(basisSize, kDesigned, {}, c.area);
        EXPECT_EQ(basis, c.basis) << c.what;
        const desktop::Box help = desktop::PlacedBeside(helpSize, kDesigned, {basis}, c.area);
        EXPECT_EQ(help, c.help) << c.what;
        EXPECT_EQ(
            desktop::Overlap(basis, kDesigned) + desktop::Overlap(help, kDesigned) + desktop::Overlap(help, basis), 0)
            << c.what;
    }
}

TEST(PlacedBeside, WithoutRoomCoversAsLittleOfTheMainWindowAsItCan)
{
    // 1280x1024: right of the main window, moved onto the screen, the basis
    // window would cover 175 of its columns; the corner chosen covers less
    // than 20 columns' worth.
    const desktop::Box basis = desktop::PlacedBeside({0, 0, 520, 600}, kDesigned, {}, {0, 0, 1280, 1024});
    EXPECT_GT(desktop::Overlap(basis, kDesigned), 0);
    EXPECT_LT(desktop::Overlap(basis, kDesigned), 20LL * 452);
    // At scale 2 on 1600x1000 the window is shrunk to the 800x500 screen.
    const desktop::Box shrunk = desktop::PlacedBeside({0, 0, 520, 1200}, {0, 0, 435, 452}, {}, {0, 0, 800, 500});
    EXPECT_EQ(shrunk.height, 500);
    EXPECT_EQ(desktop::MovedInto(shrunk, {0, 0, 800, 500}), shrunk);
}

} // namespace
