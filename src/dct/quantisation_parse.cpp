#include "dct/quantisation_parse.h"

#include "dct/jpeg_quality.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace dct {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with at most one point and at least one digit.
bool IsPlainDecimal(std::string_view text)
{
    const auto points = std::count(text.begin(), text.end(), '.');
    const auto digits = std::count_if(text.begin(), text.end(), IsDigit);
    return points <= 1 && digits > 0 && points + digits == static_cast<std::ptrdiff_t>(text.size());
}

std::optional<double> ReadFixed(std::string_view text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A text read as exactly the largest step may still lie a little above it,
// as "10000.0000000000000001" does: then its whole part alone is the limit
// and some fractional digit is not zero.
bool LiesAboveLargestStep(std::string_view text)
{
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view fraction = text.substr(point);
    const bool fractionIsZero = std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '.' || c == '0'; });
    return !fractionIsZero && ReadFixed(text.substr(0, point)) == kLargestStep;
}

} // namespace

std::optional<int> ParseQuality(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    int quality = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        quality = quality * 10 + (c - '0');
        // Stopping here keeps a long text from overflowing.
        if (quality > kHighestQuality)
            return std::nullopt;
    }
    if (quality < kLowestQuality)
        return std::nullopt;
    return quality;
}

std::optional<double> ParseStep(std::string_view text)
{
    if (!IsPlainDecimal(text))
        return std::nullopt;
    const auto step = ReadFixed(text);
    if (!step || *step < kSmallestStep || *step > kLargestStep)
        return std::nullopt;
    if (*step == kLargestStep && LiesAboveLargestStep(text))
        return std::nullopt;
    return step;
}

} // namespace dct
