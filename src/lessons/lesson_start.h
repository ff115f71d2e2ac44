// Lessons opened in a state the command line asked for, before the main
// window is shown.
#pragma once

#include "block/grey_image.h"
#include "dct/quantisation.h"

#include <QString>


namespace lessons {

class LessonList;
class LessonState;

// The Quantise lesson with quantisation in its controls.
void OpenQuantised(LessonList& lessons, LessonState& state, const dct::Quantisation& quantisation);

// The Image Block lesson on a picture already read, with its block (clamped
// to the picture) and quality chosen; it opens beside the main window once
// that is on the screen, as its key would open it. name is what the title
// says of the picture.
void OpenImageBlock(LessonList& lessons, block::GreyImage picture, const QString& name, int col, int row, int quality);

} // namespace lessons
