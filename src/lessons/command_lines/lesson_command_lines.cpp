#include "lessons/command_lines/lesson_command_lines.h"

#include "form/cli/form_command_line.h"
#include "lessons/dct_dft/cli/dct_dft_command_line.h"
#include "lessons/image_block/cli/image_block_command_line.h"
#include "lessons/quantise/cli/quantise_command_line.h"

using commands::LessonCommandLines;

LessonCommandLines AllLessonCommandLines()
{
    LessonCommandLines lessons;
    lessons.push_back(std::make_unique<FormCommandLine>());
    lessons.push_back(std::make_unique<DctDftCommandLine>());
    lessons.push_back(std::make_unique<PlotSizeCommandLine>());
    lessons.push_back(std::make_unique<QuantiseCommandLine>());
    lessons.push_back(std::make_unique<ImageBlockCommandLine>());
    return lessons;
}
