// Lessons opened in a state the command line asked for, before the main
// window is shown.
#pragma once

#include "block/grey_image.h"
#include "dct/quantisation.h"
#include "options/start_state.h"

#include <QString>

#include <string>

namespace lessons {

class LessonList;
class LessonState;
struct OpenedLesson;

// The Quantise lesson with quantisation in its controls, opened as its key
// would open it once the main window is on the screen.
void OpenQuantised(LessonList& lessons, LessonState& state, const dct::Quantisation& quantisation);

// The Image Block lesson on a picture already read, with its block (clamped
// to the picture) and quality chosen; it opens beside the main window once
// that is on the screen, as its key would open it. name is what the title
// says of the picture.
void OpenImageBlock(LessonList& lessons, block::GreyImage picture, const QString& name, int col, int row, int quality);

// A lesson file with what the command line gives beside it in place of the
// file's values: the row's options, where a quantisation opens the Quantise
// lesson as it does without a file.
void GiveBeside(OpenedLesson& opened, const options::StartState& start);
// And a picture already read, from path, with its block and quality, which
// opens the Image Block lesson on the quality's own table.
void GivePictureBeside(OpenedLesson& opened, block::GreyImage picture, const QString& name, const std::string& path,
                       int col, int row, int quality);

// Whether the lesson leaves the Image Block window open, so that its
// worksheet holds the chosen block.
bool ImageBlockOpen(const OpenedLesson& opened);

} // namespace lessons
