#include "dct/number_text.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace dct {

namespace {

// Large enough for the widest finite double in fixed notation.
constexpr std::size_t kNumberTextRoom = 400;

// Every formatting goes through here, so that a text that does not fit is
// an error and never a cut or unterminated number.
template <class... Format>
std::string ToChars(double value, Format... format)
{
    char buffer[kNumberTextRoom];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    if (error != std::errc{})
        throw std::length_error("number too long to format");
    return std::string(buffer, end);
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the hexadecimal prefix at the start of text, 0 if there is none.
std::size_t HexPrefixLength(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    return 0;
}

std::optional<std::int32_t> ParseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (const char c : digits) {
        const auto digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        if (value != 0 || *digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(*digit);
    }
    // Two's complement: $FFFFFFFF is -1.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude of the most negative value, one more than the largest.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (!IsDecimalDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<int> HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::string FormatFixed(double value, int decimals)
{
    return ToChars(value, std::chars_format::fixed, decimals);
}

std::string ShortestFixed(double value)
{
    return ToChars(value, std::chars_format::fixed);
}

std::optional<std::int32_t> TextToInteger(std::string_view text)
{
    std::string_view rest = text;
    while (rest.starts_with(' '))
        rest.remove_prefix(1);

    const std::size_t prefix = HexPrefixLength(rest);
    return prefix ? ParseHex(rest.substr(prefix)) : ParseDecimal(rest);
}

std::string NotAnIntegerMessage(std::string_view text)
{
    std::string message = "'";
    message.append(text).append("' is not a valid integer value");
    return message;
}

std::string SampleToText(double sample)
{
    return ToChars(sample, std::chars_format::general, 15);
}

} // namespace dct
