// The two conversions between a sample field's text and its sample value.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole number of the signed 32-bit range: leading spaces, then a
// decimal number with an optional sign, or a hexadecimal one after $, x, X, 0x
// or 0X with at most eight significant digits taken as two's complement.
// Nothing may follow the last digit. Throws ConvertError otherwise.
std::int32_t TextToInteger(std::string_view text);

// A sample in the general format with 15 significant digits; for the whole
// numbers a sample holds this is its plain decimal form.
std::string SampleToText(double sample);
