#include "dct/quantised_text.h"

#include "dct/number_text.h"

#include <charconv>
#include <cstddef>
#include <stdexcept>

namespace {

constexpr int kValueDecimals = 4;
constexpr int kStepSignificantDigits = 6;

// printf's "%g": six significant digits, trailing zeros dropped, an exponent
// only for very large or small steps.
std::string StepText(double step)
{
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, step, std::chars_format::general, kStepSignificantDigits);
    if (error != std::errc{})
        throw std::length_error("step too long to format");
    return std::string(buffer, end);
}

} // namespace

std::string QuantisedCoefficientsText(const QuantisedRow& row)
{
    std::string text;
    for (std::size_t k = 0; k < row.levels.size(); ++k) {
        text += FormatFixed(row.coefficients[k], kValueDecimals) + '\t' + StepText(row.steps[k]) + '\t' +
                FormatFixed(row.levels[k], 0) + '\t' + FormatFixed(row.dequantised[k], kValueDecimals) + '\n';
    }
    return text;
}
