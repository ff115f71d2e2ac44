// The SVG canvas: where its shapes land relative to the painter's pixels, how
// far-off drawing is cut down, and the text it is written in.
#include "comma_decimals.h"
#include "plot_fixture.h"
#include "drawing/svg_canvas.h"
#include "drawing/svg_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using plot::DrawPlot;

using drawing::Colour;
using drawing::GreyOfLevel;
using drawing::Inks;
using drawing::PenStyle;
using drawing::SvgCanvas;
using drawing::SvgColourText;
using drawing::SvgEscaped;
using drawing::SvgNumber;

namespace {

constexpr Inks kInks{{0, 0, 0}, {119, 119, 119}};
constexpr Colour kBackground{239, 239, 239};
constexpr int kWidth = 427;
constexpr int kHeight = 244;

SvgCanvas NewCanvas()
{
    return SvgCanvas(kWidth, kHeight, kInks, kBackground, "Plot");
}

// The document's lines that start with the given element, one element a line.
std::vector<std::string> Elements(const std::string& document, const std::string& element)
{
    std::vector<std::string> found;
    std::istringstream lines(document);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("<" + element + " ", 0) == 0)
            found.push_back(line);
    }
    return found;
}

// The value of an attribute of one element, read back as a number; NaN if it
// is missing or does not read whole.
double NumberOf(const std::string& element, const std::string& name)
{
    const std::string key = " " + name + "=\"";
    const auto start = element.find(key);
    if (start == std::string::npos)
        return std::nan("");
    const auto end = element.find('"', start + key.size());
    if (end == std::string::npos)
        return std::nan("");
    const char* first = element.data() + start + key.size();
    const char* last = element.data() + end;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last ? value : std::nan("");
}

bool Has(const std::string& element, const std::string& attribute)
{
    return element.find(" " + attribute) != std::string::npos;
}

TEST(SvgTextTest, NumbersAreShortestAndPointed)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[]{{40.5, "40.5"}, {-3.0, "-3"}, {0.0, "0"}, {0.1, "0.1"}, {1234567.25, "1234567.25"},
                       {-1e300, "-1e+300"}};
    // The numbers must not follow the user's settings, whoever sets them.
    const std::locale previous = std::locale::global(CommaDecimalsLocale());
    for (const Case& c : cases)
        EXPECT_EQ(SvgNumber(c.value), c.text);
    std::locale::global(previous);
}

TEST(SvgTextTest, ColoursAreHexWithChannelsClamped)
{
    EXPECT_EQ(SvgColourText({0, 0, 0}), "#000000");
    EXPECT_EQ(SvgColourText({239, 239, 239}), "#efefef");
    EXPECT_EQ(SvgColourText({-5, 300, 16}), "#00ff10");
}

TEST(SvgTextTest, TextCannotBeTakenForMarkup)
{
    EXPECT_EQ(SvgEscaped("a<b & \"c\">d"), "a&lt;b &amp; &quot;c&quot;&gt;d");
    EXPECT_EQ(SvgEscaped(std::string("x\0y\x1b\tz\n", 8)), "xy\tz\n");
    EXPECT_EQ(SvgEscaped("−0.0000 …"), "−0.0000 …");
}

TEST(SvgCanvasTest, DocumentIsThePictureSizeOnItsBackground)
{
    const std::string document = SvgCanvas(427, 244, kInks, kBackground, "A & B").Document();
    EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(document.find(" width=\"427\" height=\"244\" viewBox=\"0 0 427 244\""), std::string::npos);
    EXPECT_NE(document.find(" shape-rendering=\"crispEdges\""), std::string::npos);
    EXPECT_NE(document.find("<title>A &amp; B</title>"), std::string::npos);
    EXPECT_NE(document.find("<rect width=\"427\" height=\"244\" fill=\"#efefef\"/>"), std::string::npos);
    EXPECT_TRUE(document.ends_with("</g>\n</svg>\n"));
}

// A one-pixel pen on whole coordinates lights one row or column of pixels,
// ends included, as the painter does; on the pixels' edges it would grey two.
TEST(SvgCanvasTest, SolidLinesRunThroughPixelCentresWithSquareEnds)
{
    SvgCanvas canvas = NewCanvas();
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(canvas.Black());
    canvas.MoveTo(387, 40);
    canvas.LineTo(387, 204);
    canvas.LineTo(40, 122);
    const std::string document = canvas.Document();
    const std::vector<std::string> lines = Elements(document, "line");

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "<line x1=\"387.5\" y1=\"40.5\" x2=\"387.5\" y2=\"204.5\" stroke=\"#000000\"/>");
    EXPECT_EQ(NumberOf(lines[1], "x1"), 387.5);
    EXPECT_EQ(NumberOf(lines[1], "y2"), 122.5);
    EXPECT_NE(document.find("stroke-linecap=\"square\""), std::string::npos);
}

// Square ends would close the gaps between the dots, so the dots are flat
// ended dashes, one pixel on and two off from the first pixel on, in either
// direction.
TEST(SvgCanvasTest, DottedLinesAreDotsStartingOnTheFirstPixel)
{
    struct Case {
        int x0, y0, x1, y1;
        double sx1, sy1, sx2, sy2;
    };
    const Case cases[]{
        {40, 108, 387, 108, 40.0, 108.5, 388.0, 108.5},
        {387, 108, 40, 108, 388.0, 108.5, 40.0, 108.5},
        {100, 40, 100, 204, 100.5, 40.0, 100.5, 205.0},
    };
    for (const Case& c : cases) {
        SvgCanvas canvas = NewCanvas();
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
        const std::vector<std::string> lines = Elements(canvas.Document(), "line");
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0];
        EXPECT_EQ(NumberOf(line, "x1"), c.sx1) << line;
        EXPECT_EQ(NumberOf(line, "y1"), c.sy1) << line;
        EXPECT_EQ(NumberOf(line, "x2"), c.sx2) << line;
        EXPECT_EQ(NumberOf(line, "y2"), c.sy2) << line;
        EXPECT_TRUE(Has(line, "stroke-dasharray=\"1 2\"")) << line;
        EXPECT_TRUE(Has(line, "stroke-linecap=\"butt\"")) << line;
    }
}

TEST(SvgCanvasTest, ADottedLineOfNoLengthIsOneSquareDot)
{
    SvgCanvas canvas = NewCanvas();
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(50, 60);
    canvas.LineTo(50, 60);
    const std::vector<std::string> lines = Elements(canvas.Document(), "line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "<line x1=\"50.5\" y1=\"60.5\" x2=\"50.5\" y2=\"60.5\" stroke=\"#000000\"/>");
}

// The painter's dot of a ten-pixel box lights eleven pixels across, the box's
// own and one more for the outline: a circle of radius 5 and a one-pixel
// outline centred on the box's middle pixel.
TEST(SvgCanvasTest, EllipsesFillTheirBoxOnPixelCentres)
{
    SvgCanvas canvas = NewCanvas();
    canvas.SetBrushColor(canvas.Grey());
    canvas.SetPenColor(canvas.Black());
    canvas.Ellipse(134, 117, 144, 127);
    canvas.Ellipse(10, 20, 30, 24);
    const std::string document = canvas.Document();

    const std::vector<std::string> circles = Elements(document, "circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0], "<circle cx=\"139.5\" cy=\"122.5\" r=\"5\" fill=\"#777777\" stroke=\"#000000\"/>");
    const std::vector<std::string> ellipses = Elements(document, "ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0],
              "<ellipse cx=\"20.5\" cy=\"22.5\" rx=\"10\" ry=\"2\" fill=\"#777777\" stroke=\"#000000\"/>");
}

TEST(SvgCanvasTest, RectanglesCoverTheirPixelsExactlyInTheirGrey)
{
    struct Case {
        int level;
        const char* fill;
    };
    const Case cases[]{{0, "#000000"}, {128, "#808080"}, {-40, "#000000"}, {1000, "#ffffff"}};
    for (const Case& c : cases) {
        SvgCanvas canvas = NewCanvas();
        canvas.SetBrushColor(GreyOfLevel(c.level));
        canvas.FillRect(30, 12, 10, 20);
        const std::vector<std::string> rects = Elements(canvas.Document(), "rect");
        ASSERT_EQ(rects.size(), 2u); // the background first
        EXPECT_EQ(rects[1], "<rect x=\"10\" y=\"12\" width=\"20\" height=\"8\" fill=\"" + std::string(c.fill) +
                                "\" stroke=\"none\"/>");
    }
}

TEST(SvgCanvasTest, TextIsRightAlignedOnItsRowAndEscaped)
{
    SvgCanvas canvas = NewCanvas();
    canvas.SetPenColor(canvas.Grey());
    canvas.RightAlignedText(80, 50, "<-0.0000>");
    canvas.RightAlignedText(80, kHeight + 1000, "far below");
    const std::vector<std::string> texts = Elements(canvas.Document(), "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(NumberOf(texts[0], "x"), 80.0);
    EXPECT_EQ(NumberOf(texts[0], "y"), 50.5);
    EXPECT_TRUE(Has(texts[0], "text-anchor=\"end\""));
    EXPECT_TRUE(Has(texts[0], "fill=\"#777777\""));
    EXPECT_TRUE(texts[0].ends_with(">&lt;-0.0000&gt;</text>"));
}

// Far-off ends become points just outside the picture, on the line's course;
// shapes that cannot show are left out, so no renderer meets huge numbers.
TEST(SvgCanvasTest, FarOffDrawingIsCutDownToThePicture)
{
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    SvgCanvas canvas = NewCanvas();
    canvas.MoveTo(139, 122);
    canvas.LineTo(139, kLow);
    canvas.LineTo(kHigh, kHigh); // wholly outside
    canvas.MoveTo(kLow, kLow);
    canvas.LineTo(kHigh, kHigh); // through the picture's corner
    canvas.Ellipse(kLow, kLow, kLow + 10, kLow + 10);
    canvas.FillRect(kLow, 100, kHigh, 110);
    const std::string document = canvas.Document();

    const std::vector<std::string> lines = Elements(document, "line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(NumberOf(lines[0], "x2"), 139.5);
    EXPECT_EQ(NumberOf(lines[0], "y2"), -63.5);
    EXPECT_TRUE(Elements(document, "circle").empty());
    const std::vector<std::string> rects = Elements(document, "rect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(NumberOf(rects[1], "x"), -64.0);
    EXPECT_EQ(NumberOf(rects[1], "width"), kWidth + 2 * 64.0);
    for (const std::string& line : lines) {
        for (const char* name : {"x1", "y1", "x2", "y2"}) {
            const double value = NumberOf(line, name);
            EXPECT_TRUE(value >= -64.0 && value <= kWidth + 64.0) << line;
        }
    }
}

// The sizes a caller might pass that leave no room for the slack around them.
TEST(SvgCanvasTest, ExtremeSizesGiveAPictureAndDrawingWithinInt)
{
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    for (const int side : {kHigh, 0, kLow}) {
        SvgCanvas canvas(side, side, kInks, kBackground, "");
        canvas.FillRect(kLow, kLow, kHigh, kHigh);
        canvas.MoveTo(kLow, kLow);
        canvas.LineTo(kHigh, kHigh);
        canvas.Ellipse(kHigh - 10, kHigh - 10, kHigh, kHigh);
        const std::string document = canvas.Document();
        EXPECT_EQ(Elements(document, "rect").size(), 2u) << side;
        EXPECT_EQ(Elements(document, "line").size(), 1u) << side;
    }
    EXPECT_NE(SvgCanvas(0, -5, kInks, kBackground, "").Document().find(" width=\"1\" height=\"1\""), std::string::npos);
}

TEST(SvgCanvasTest, CutLinesKeepTheirCourseInPlainNumbersUnderAnyLocale)
{
    const ScopedLocale comma(kCommaDecimalLocaleName);
    if (!comma.ok())
        GTEST_SKIP() << kCommaDecimalLocaleName << " is not installed";
    SvgCanvas canvas = NewCanvas();
    canvas.MoveTo(0, 0);
    canvas.LineTo(3000, 1000);
    const std::vector<std::string> lines = Elements(canvas.Document(), "line");
    ASSERT_EQ(lines.size(), 1u);
    const double x2 = NumberOf(lines[0], "x2") - 0.5;
    const double y2 = NumberOf(lines[0], "y2") - 0.5;
    EXPECT_EQ(x2, kWidth - 1 + 64.0);
    EXPECT_NEAR(y2, x2 / 3.0, 1e-9);
}

using SvgPlotTest = PlotTest;

// The plot drawn on it: one element for each line and dot the painter draws.
TEST_F(SvgPlotTest, PlotHasItsLinesAndDots)
{
    struct Case {
        bool showAll;
        std::size_t lines;
    };
    // Three sides, eleven grid lines and the zero line, then the signal.
    const Case cases[]{{false, 15 + 7}, {true, 15 + 70}};
    for (const Case& c : cases) {
        SvgCanvas canvas = NewCanvas();
        DrawPlot(canvas, kWidth, kHeight, model_, c.showAll);
        const std::string document = canvas.Document();
        EXPECT_EQ(Elements(document, "line").size(), c.lines);
        EXPECT_EQ(Elements(document, "circle").size(), 8u);
    }
}

} // namespace
