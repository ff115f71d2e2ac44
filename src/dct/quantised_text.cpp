/*
 * Builds the worksheet by appending one line per level to a single string, with RowStepText
 * choosing how the divisor column is written.
 */
#include "dct/quantised_text.h"

#include "dct/number_text.h"

#include <cstddef>

namespace dct {

namespace {

constexpr int kValueDecimals = 4;

} // namespace

std::string RowStepText(const QuantisedRow& row, std::size_t k)
{
    // With perBlock set, a step of 2.5 reads "2.5000"; otherwise it reads "2.5".
    return row.perBlock ? FormatFixed(row.rowSteps[k], kValueDecimals) : ShortestFixed(row.rowSteps[k]);
}

std::string QuantisedCoefficientsText(const QuantisedRow& row)
{
    std::string text;
    for (std::size_t k = 0; k < row.levels.size(); ++k) {
        text += FormatFixed(row.coefficients[k], kValueDecimals) + '\t' + ShortestFixed(row.steps[k]) + '\t' +
                RowStepText(row, k) + '\t' + FormatFixed(row.levels[k], 0) + '\t' +
                FormatFixed(row.dequantised[k], kValueDecimals) + '\n';
    }
    return text;
}

} // namespace dct
