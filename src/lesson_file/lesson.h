// Everything a lesson sets, as one value: what Save Lesson… keeps and Open
// Lesson… or --lesson bring back. A field a file leaves out keeps the value
// a new start has, given here.
#pragma once

#include "block/block_types.h"
#include "block/chroma_subsampling.h"
#include "block/test_images.h"
#include "dct/dct.h"
#include "dct/example_signals.h"
#include "dct/quantisation.h"
#include "options/option_values.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lesson_file {

// The versions of the format this program reads: the first, and the one
// that added the colour choice and the built-in colour picture, which the
// writer gives only a lesson that has either, so that any other lesson stays
// a file of the first.
inline constexpr int kFirstVersion = 1;
inline constexpr int kColourVersion = 2;
// What the file's "format" says, so that no other JSON file is taken for one.
inline constexpr const char* kFormatName = "dct-teacher lesson";
// The suffix a lesson file's name ends in, and its MIME type.
inline constexpr const char* kSuffix = ".dct-lesson";
inline constexpr const char* kMimeType = "application/x-dct-lesson";

// Build the Signal's target: an example, the cosine of one coefficient, the
// main window's samples, or a row of its own (a random row as it was drawn).
struct CosineTarget {
    int frequency = 1;
    bool operator==(const CosineTarget&) const = default;
};
struct MainSamplesTarget {
    bool operator==(const MainSamplesTarget&) const = default;
};
using SampleRow = std::array<std::int32_t, dct::kBlockLength>;
using BuildTarget = std::variant<dct::ExampleShape, CosineTarget, MainSamplesTarget, SampleRow>;

// The Image Block lesson's picture: one it draws itself, a file named as the
// lesson file names it (relative to the lesson file's folder, or absolute),
// or a file's bytes kept in the lesson file itself under its name.
struct BuiltInPicture {
    block::TestImage image = block::TestImage::Gradient;
    bool operator==(const BuiltInPicture&) const = default;
};
// The built-in colour picture, the colour strokes.
struct BuiltInColourPicture {
    bool operator==(const BuiltInColourPicture&) const = default;
};
struct PictureFile {
    std::string path;
    bool operator==(const PictureFile&) const = default;
};
struct EmbeddedPicture {
    std::string name;
    std::string bytes;
    bool operator==(const EmbeddedPicture&) const = default;
};
using PictureSource = std::variant<BuiltInPicture, PictureFile, EmbeddedPicture, BuiltInColourPicture>;

struct Lesson {
    // The main window.
    SampleRow samples{};
    int count = dct::kBlockLength;
    bool showAll = false;
    // The Quantise lesson.
    dct::Quantisation quantisation;
    // Build the Signal.
    BuildTarget target = dct::ExampleShape::Ramp;
    // The Image Block lesson: the quality's table, or a table of its own.
    PictureSource picture;
    options::BlockPlace block;
    int quality = options::kDefaultQuality;
    std::optional<block::StepTable> table;
    // Grey (nothing) or colour at that sampling, for every whole-picture
    // lesson.
    std::optional<block::ChromaSampling> colour;
    // Compare Qualities, left to right; nothing for those its window starts
    // with.
    std::optional<std::array<int, 4>> comparedQualities;
    // The lessons whose windows are open, by their ids, in the order of the
    // lesson list.
    std::vector<std::string> windows;
};

// The version a lesson is written as: the first unless it needs the second.
int VersionOf(const Lesson& lesson);

// Whether the Image Block lesson's part is the one a new start shows, so its
// window need not be made to bring it back.
bool ImageBlockAtStart(const Lesson& lesson);

// The steps the Image Block lesson quantises by: its own table, or the
// quality's.
block::StepTable StepsOf(const Lesson& lesson);

} // namespace lesson_file
