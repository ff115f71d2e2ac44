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

// A frame of an X window manager: thin borders, a title bar on top.
constexpr desktop::Margins kFrame{1, 23, 1, 5};

bool Inside(const desktop::Box& box, const desktop::Box& area)
{
    return box.left >= area.left && box.top >= area.top && box.left + box.width <= area.left + area.width &&
           box.top + box.height <= area.top + area.height;
}

struct Framing {
    const char* what;
    desktop::Box area;
    desktop::Box client;
};

// The main window's client area of 427x440, its frame asked for at the
// form's place 500,139: the frame counts, so a screen where the client area
// alone would fit may still move it.
TEST(ClientOnScreen, PlacesTheFrameWhollyOnTheScreen)
{
    const desktop::Box asked{501, 162, 427, 440};
    const Framing cases[] = {
        {"1920x1200: where the form puts it", {0, 0, 1920, 1200}, asked},
        {"1280x800: there too", {0, 0, 1280, 800}, asked},
        {"1024x768: there too", {0, 0, 1024, 768}, asked},
        {"scale 2 on 1600x1000: up and left", {0, 0, 800, 500}, {372, 55, 427, 440}},
        {"a frame one row too tall for the screen's 607", {0, 0, 1024, 606}, {501, 161, 427, 440}},
        {"panel on the left, screen narrower than the frame", {40, 0, 400, 768}, {41, 162, 398, 440}},
        {"smaller than the frame both ways", {0, 0, 300, 200}, {1, 23, 298, 172}},
    };
    for (const Framing& c : cases) {
        const desktop::Box client = desktop::ClientOnScreen(asked, kFrame, c.area);
        EXPECT_EQ(client, c.client) << c.what;
        EXPECT_TRUE(Inside(desktop::Framed(client, kFrame), c.area)) << c.what;
    }
    // Without a window manager there is no frame.
    EXPECT_EQ(desktop::ClientOnScreen({500, 139, 427, 440}, {}, {0, 0, 800, 500}), (desktop::Box{373, 60, 427, 440}));
}

// A lesson window of 560x680 opened beside the main window of the case
// above: right of it where the screen has room; elsewhere smaller beside it,
// its frame whole on the screen.
TEST(ClientBeside, PlacesTheFrameBesideTheOwnerAndWhollyOnTheScreen)
{
    const desktop::Box lesson{0, 0, 560, 680};
    const Framing cases[] = {
        {"1920x1200: right of the main window", {0, 0, 1920, 1200}, {938, 162, 560, 680}},
        {"1280x800: narrower, left of it", {0, 0, 1280, 800}, {1, 115, 490, 680}},
        {"1024x768: there too, moved up to fit", {0, 0, 1024, 768}, {1, 83, 490, 680}},
        {"scale 2 on 1600x1000: as large as the room left of it", {0, 0, 800, 500}, {1, 23, 361, 472}},
    };
    for (const Framing& c : cases) {
        const desktop::Box owner = desktop::Framed(desktop::ClientOnScreen({501, 162, 427, 440}, kFrame, c.area), kFrame);
        const desktop::Box client = desktop::ClientBeside(lesson, kFrame, owner, {}, c.area);
        EXPECT_EQ(client, c.client) << c.what;
        EXPECT_TRUE(Inside(desktop::Framed(client, kFrame), c.area)) << c.what;
        EXPECT_EQ(desktop::Overlap(desktop::Framed(client, kFrame), owner), 0) << c.what;
    }
}

// Where less than a quarter of the window would fit beside the owner, it
// keeps its size on the screen and covers as little of the owner as it can.
TEST(ClientBeside, TooLittleRoomBesideTheOwnerKeepsTheSize)
{
    const desktop::Box area{0, 0, 800, 500};
    const desktop::Box owner = desktop::Framed(desktop::ClientOnScreen({501, 162, 427, 440}, kFrame, area), kFrame);
    const desktop::Box client = desktop::ClientBeside({0, 0, 1022, 698}, kFrame, owner, {}, area);
    EXPECT_EQ(client, (desktop::Box{1, 23, 798, 472}));
    EXPECT_EQ(desktop::ShrunkBeside({0, 0, 100, 100}, {0, 0, 800, 500}, area).width, 0);
}

} // namespace
