// Every number text of the program, both ways, reading the same whatever the
// user's regional settings: "." as decimal point, no grouping, and the minus
// sign of a negative value kept even when it rounds to zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dct {

// Fixed-point notation with exactly `decimals` digits after the point,
// correctly rounded, like printf's "%.*f" in the C locale.
std::string FormatFixed(double value, int decimals);

// The fewest digits, in plain fixed-point notation, that read back as the
// very same double: no exponent, however small or large the value.
std::string ShortestFixed(double value);

// Reads a whole number of the signed 32-bit range: leading spaces, then a
// decimal number with an optional sign, or a hexadecimal one after $, x, X, 0x
// or 0X with at most eight significant digits taken as two's complement.
// Nothing may follow the last digit. Nothing is read from anything else.
std::optional<std::int32_t> TextToInteger(std::string_view text);

// Why text is not read as an integer, in the words the conversion uses.
std::string NotAnIntegerMessage(std::string_view text);

// The value of one hexadecimal digit, in either case; none for any other
// character.
std::optional<int> HexDigitValue(char c);

// A sample in the general format with 15 significant digits; for the whole
// numbers a sample holds this is its plain decimal form.
std::string SampleToText(double sample);

} // namespace dct
