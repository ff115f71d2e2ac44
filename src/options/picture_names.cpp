#include "options/picture_names.h"

#include <algorithm>

namespace options {

namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool HasSuffix(std::string_view path, std::string_view suffix)
{
    // A bare suffix is no name: ".png" alone names a hidden file, not a picture.
    if (path.size() <= suffix.size())
        return false;
    const std::string_view end = path.substr(path.size() - suffix.size());
    return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) { return Lower(a) == b; });
}

std::optional<PictureFormat> PlotFormatOf(std::string_view path)
{
    if (path == kStandardOutputName || HasSuffix(path, ".png"))
        return PictureFormat::Png;
    if (HasSuffix(path, ".svg"))
        return PictureFormat::Svg;
    return std::nullopt;
}

bool IsJpegName(std::string_view path)
{
    return HasSuffix(path, ".jpg") || HasSuffix(path, ".jpeg");
}

} // namespace options
