#pragma once

#include <locale>
#include <string>

// Number punctuation unlike the C locale's: a decimal comma, and points
// between digits, grouped singly so that any whole part shows them.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\1"; }
};

// A locale with that punctuation, for a stream or as the global one.
inline std::locale CommaDecimalsLocale()
{
    return std::locale(std::locale::classic(), new CommaDecimals);
}
