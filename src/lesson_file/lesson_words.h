// The words a lesson file spells its choices with, shared by its reader and
// its writer so that each reads back what the other wrote.
#pragma once

#include "block/test_images.h"
#include "dct/example_signals.h"

#include <array>
#include <string_view>
#include <utility>

namespace lesson_file {

inline constexpr std::array<std::pair<dct::ExampleShape, std::string_view>, 5> kShapeWords{{
    {dct::ExampleShape::Flat, "flat"},
    {dct::ExampleShape::Ramp, "ramp"},
    {dct::ExampleShape::Step, "step"},
    {dct::ExampleShape::Spike, "spike"},
    {dct::ExampleShape::Alternating, "alternating"},
}};
// "cosine 1" to "cosine 7".
inline constexpr std::string_view kCosineWord = "cosine ";
inline constexpr std::string_view kMainSamplesWord = "main samples";
inline constexpr std::string_view kOffWord = "off";
inline constexpr std::string_view kGreyWord = "grey";
// The built-in colour picture, beside the grey ones' names.
inline constexpr std::string_view kColourStrokesWord = "colour strokes";

namespace field {
inline constexpr const char* kFormat = "format";
inline constexpr const char* kVersion = "version";
inline constexpr const char* kSamples = "samples";
inline constexpr const char* kCount = "count";
inline constexpr const char* kShowAll = "showAll";
inline constexpr const char* kQuantise = "quantise";
inline constexpr const char* kTarget = "buildSignalTarget";
inline constexpr const char* kPicture = "picture";
inline constexpr const char* kBlock = "block";
inline constexpr const char* kQuality = "quality";
inline constexpr const char* kTable = "table";
inline constexpr const char* kComparedQualities = "comparedQualities";
inline constexpr const char* kColour = "colour";
inline constexpr const char* kWindows = "windows";
// Inside "quantise" and "picture".
inline constexpr const char* kStep = "step";
inline constexpr const char* kBuiltIn = "builtIn";
inline constexpr const char* kFile = "file";
inline constexpr const char* kBytes = "bytes";
} // namespace field

} // namespace lesson_file
