// Lessons opened in a state the command line asked for, before the main
// window is shown.
#pragma once

#include "block/chroma_subsampling.h"
#include "block/colour_planes.h"
#include "block/grey_image.h"
#include "dct/quantisation.h"
#include "options/start_state.h"

#include <QString>

#include <optional>
#include <string>

namespace lessons {

class LessonList;
class LessonState;
struct OpenedLesson;

// The Quantise lesson with quantisation in its controls, opened as its key
// would open it once the main window is on the screen.
void OpenQuantised(LessonList& lessons, LessonState& state, const dct::Quantisation& quantisation);

// Where the Image Block lesson begins on a picture: its block (in the
// channel's plane in colour), quality, and grey or colour.
struct ImageBlockStart {
    int col = 0;
    int row = 0;
    int quality = 0;
    std::optional<block::ChromaSampling> colour;
    block::Channel channel = block::Channel::Y;
};

// The Image Block lesson on a picture already read from path, as start
// chooses, the block clamped to the picture; it opens beside the main
// window once that is on the screen, as its key would open it. name is what
// the title says of the picture.
void OpenImageBlock(LessonList& lessons, block::GreyImage picture, const QString& name, const std::string& path,
                    const ImageBlockStart& start);

// A lesson file with what the command line gives beside it in place of the
// file's values: the row's options, where a quantisation opens the Quantise
// lesson as it does without a file.
void GiveBeside(OpenedLesson& opened, const options::StartState& start);
// And a picture already read, from path, with its block, quality and colour
// choice, which opens the Image Block lesson on the quality's own table.
void GivePictureBeside(OpenedLesson& opened, block::GreyImage picture, const QString& name, const std::string& path,
                       int col, int row, int quality, std::optional<block::ChromaSampling> colour);

// Whether the lesson leaves the Image Block window open, so that its
// worksheet holds the chosen block.
bool ImageBlockOpen(const OpenedLesson& opened);

} // namespace lessons
