#include "drawing/svg_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drawing {

namespace {

// As on the screen: room beyond the picture for pen ends and dot outlines,
// and coordinates small enough for any renderer.
constexpr int kSlack = 64;

// The painter's pixel (x, y) is the square from (x, y) to (x + 1, y + 1), so
// a one-pixel pen along whole coordinates runs through the middle of it.
constexpr double kPixelCentre = 0.5;

// The painter's dotted pen: one pixel drawn, two left out.
constexpr const char* kDotPattern = "1 2";

constexpr const char* kFontFamily = "Liberation Sans, Arial, sans-serif";
constexpr int kFontSize = 12;

// A side of at least one pixel, and small enough that the area with its
// slack, and one past it, still fit in int.
int Side(int extent)
{
    return std::clamp(extent, 1, std::numeric_limits<int>::max() - 2 * kSlack);
}

std::string Attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}

std::string Attribute(const char* name, double value)
{
    return Attribute(name, SvgNumber(value));
}

} // namespace

SvgCanvas::SvgCanvas(int width, int height, const Inks& inks, Colour background, const std::string& title)
    : Canvas(inks), bounds_{-kSlack, -kSlack, Side(width) + kSlack, Side(height) + kSlack}, pen_(inks.black),
      brush_(inks.black)
{
    const std::string w = SvgNumber(Side(width));
    const std::string h = SvgNumber(Side(height));
    // crispEdges: every shape lights whole pixels, as the painter's unsmoothed
    // lines and dots do, instead of greying the pixels along its edges.
    head_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" +
            Attribute("width", w) + Attribute("height", h) + Attribute("viewBox", "0 0 " + w + " " + h) +
            " shape-rendering=\"crispEdges\">\n"
            "<title>" +
            SvgEscaped(title) + "</title>\n" + "<rect" + Attribute("width", w) + Attribute("height", h) +
            Attribute("fill", SvgColourText(background)) + "/>\n" +
            "<g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\">\n";
}

void SvgCanvas::SetPenStyle(PenStyle style)
{
    penStyle_ = style;
}

void SvgCanvas::SetPenColor(Colour colour)
{
    pen_ = colour;
}

void SvgCanvas::SetBrushStyle(BrushStyle)
{
}

void SvgCanvas::SetBrushColor(Colour colour)
{
    brush_ = colour;
}

void SvgCanvas::MoveTo(int x, int y)
{
    currentX_ = x;
    currentY_ = y;
}

void SvgCanvas::LineTo(int x, int y)
{
    const auto visible = ClipToArea(currentX_, currentY_, x, y, bounds_);
    currentX_ = x;
    currentY_ = y;
    if (visible)
        Line(visible->from, visible->to);
}

void SvgCanvas::Line(ClipPoint from, ClipPoint to)
{
    double x1 = from.x + kPixelCentre;
    double y1 = from.y + kPixelCentre;
    double x2 = to.x + kPixelCentre;
    double y2 = to.y + kPixelCentre;
    std::string dots;
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (penStyle_ == PenStyle::Dot && length > 0.0) {
        // Square caps would fill the gaps between the dots, so each dot is a
        // dash with flat ends; the line is lengthened by the half pixel the
        // caps would have added, so the first dot covers the first pixel.
        const double ux = (x2 - x1) / length * kPixelCentre;
        const double uy = (y2 - y1) / length * kPixelCentre;
        x1 -= ux;
        y1 -= uy;
        x2 += ux;
        y2 += uy;
        dots = Attribute("stroke-dasharray", kDotPattern) + Attribute("stroke-linecap", "butt");
    }
    body_ += "<line" + Attribute("x1", x1) + Attribute("y1", y1) + Attribute("x2", x2) + Attribute("y2", y2) +
             Attribute("stroke", SvgColourText(pen_)) + dots + "/>\n";
}

void SvgCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!BoxMeetsArea(x1, y1, x2, y2, bounds_))
        return;
    // In double: corners at opposite ends of int would overflow.
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    const double rx = (std::max(x1, x2) - left) / 2.0;
    const double ry = (std::max(y1, y2) - top) / 2.0;
    const std::string centre = Attribute("cx", left + rx + kPixelCentre) + Attribute("cy", top + ry + kPixelCentre);
    const std::string paint = Attribute("fill", SvgColourText(brush_)) + Attribute("stroke", SvgColourText(pen_));
    if (rx == ry)
        body_ += "<circle" + centre + Attribute("r", rx) + paint + "/>\n";
    else
        body_ += "<ellipse" + centre + Attribute("rx", rx) + Attribute("ry", ry) + paint + "/>\n";
}

void SvgCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    // Kept within reach of the picture, as on the screen.
    const int left = std::clamp(std::min(x1, x2), bounds_.left, bounds_.right);
    const int right = std::clamp(std::max(x1, x2), bounds_.left, bounds_.right);
    const int top = std::clamp(std::min(y1, y2), bounds_.top, bounds_.bottom);
    const int bottom = std::clamp(std::max(y1, y2), bounds_.top, bounds_.bottom);
    if (left >= right || top >= bottom)
        return;
    body_ += "<rect" + Attribute("x", left) + Attribute("y", top) + Attribute("width", right - left) +
             Attribute("height", bottom - top) + Attribute("fill", SvgColourText(brush_)) +
             Attribute("stroke", "none") + "/>\n";
}

void SvgCanvas::RightAlignedText(int right, int middle, const std::string& text)
{
    if (middle < bounds_.top || middle >= bounds_.bottom)
        return;
    body_ += "<text" + Attribute("x", right) + Attribute("y", middle + kPixelCentre) +
             " text-anchor=\"end\" dominant-baseline=\"central\"" + Attribute("font-family", kFontFamily) +
             Attribute("font-size", kFontSize) + Attribute("fill", SvgColourText(pen_)) +
             Attribute("stroke", "none") + ">" + SvgEscaped(text) + "</text>\n";
}

std::string SvgCanvas::Document() const
{
    return head_ + body_ + "</g>\n</svg>\n";
}

} // namespace drawing
