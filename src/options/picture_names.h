// Which kind of file a name asks for, by its suffix in any letter case.
#pragma once

#include <optional>
#include <string_view>

namespace options {

enum class PictureFormat { Png, Svg };

// What stands for standard output wherever a file name is taken.
inline constexpr std::string_view kStandardOutputName = "-";

// ".png" or ".svg"; nothing for any other name. Standard output takes PNG.
std::optional<PictureFormat> PlotFormatOf(std::string_view path);

// Whether path ends in suffix, which is given in lower case, in any case.
bool HasSuffix(std::string_view path, std::string_view suffix);

// Whether the name ends in .jpg or .jpeg, in any case.
bool IsJpegName(std::string_view path);

} // namespace options
