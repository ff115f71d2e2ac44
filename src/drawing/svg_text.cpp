/*
 * Turns numbers, colours and text into strings ready to be placed in SVG markup. The three
 * functions keep no state and do not call each other, so they can be used in any order.
 */
#include "drawing/svg_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace drawing {

std::string SvgNumber(double value)
{
    // Shortest round trip: 24 characters hold any double that way.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating null, so the length comes from result.ptr, one past the last
    // character.
    return std::string(buffer.data(), result.ptr);
}

std::string SvgColourText(Colour colour)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text = "#";
    for (const int channel : {colour.red, colour.green, colour.blue}) {
        const auto byte = static_cast<std::size_t>(std::clamp(channel, 0, 255));
        // High digit first: 200 gives 12 and 8, so "c8"; 300 is clamped to 255 and gives "ff".
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::string SvgEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // A single pass over the input, so the & of an entity just written is not escaped again.
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            // XML has no way to hold the other control characters at all.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                escaped += c;
        }
    }
    return escaped;
}

} // namespace drawing
