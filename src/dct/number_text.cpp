#include "number_text.h"

#include <charconv>
#include <stdexcept>

std::string FormatFixed(double value, int decimals)
{
    // Large enough for the widest finite double in fixed notation.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{})
        throw std::length_error("number too long to format");
    return std::string(buffer, end);
}
