/*
 * Parses option values strictly: a malformed count, size or block place gives nothing, while a
 * sample list reports the piece that failed. The bounded numbers share one helper, which sets
 * their range and allows no surrounding text.
 */
#include "options/option_values.h"

#include "dct/number_text.h"

#include <charconv>
#include <limits>

namespace options {

namespace {

// A plain decimal number within [min, max], with nothing around it.
std::optional<int> ParseBounded(std::string_view text, int min, int max)
{
    // from_chars accepts a minus sign, so without this test "-0" would pass as 0 where the minimum
    // is 0.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars leaves value at 0, which a range from 0 would accept, so the error is
    // tested as well. The end test turns away "12a".
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> ParseCount(std::string_view text)
{
    return ParseBounded(text, 1, 8);
}

std::optional<PlotSize> ParsePlotSize(std::string_view text)
{
    // Only the first cross splits the text: "427x244x1" leaves "244x1" as the height, which
    // ParseBounded rejects.
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseBounded(text.substr(0, cross), 1, kMaxPlotSide);
    const auto height = ParseBounded(text.substr(cross + 1), 1, kMaxPlotSide);
    if (!width || !height)
        return std::nullopt;
    return PlotSize{*width, *height};
}

SampleList ParseSampleList(std::string_view text)
{
    SampleList list;
    for (;;) {
        const std::size_t comma = text.find(',');
        // Without a comma the length is npos and the piece is all that remains. For "5,-3" the
        // pieces are "5" and then "-3"; a trailing comma leaves an empty last piece, which is
        // parsed too.
        const std::string_view piece = text.substr(0, comma);
        const auto sample = dct::TextToInteger(piece);
        if (!sample) {
            list.rejected = std::string(piece);
            return list;
        }
        list.samples.push_back(*sample);
        if (comma == std::string_view::npos)
            return list;
        text.remove_prefix(comma + 1);
    }
}

std::optional<BlockPlace> ParseBlockPlace(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    constexpr int kLargest = std::numeric_limits<int>::max();
    const auto col = ParseBounded(text.substr(0, comma), 0, kLargest);
    const auto row = ParseBounded(text.substr(comma + 1), 0, kLargest);
    if (!col || !row)
        return std::nullopt;
    return BlockPlace{*col, *row};
}

} // namespace options
