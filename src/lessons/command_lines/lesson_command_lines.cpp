/*
 * Builds a fresh list of command-line objects and hands their ownership to the caller through
 * unique pointers. The image block's object also supplies the worksheet part that the form's entry
 * is made with.
 */
#include "lessons/command_lines/lesson_command_lines.h"

#include "form/cli/form_command_line.h"
#include "form/cli/lesson_file_command_line.h"
#include "lessons/compare/cli/compare_command_line.h"
#include "lessons/dct_dft/cli/dct_dft_command_line.h"
#include "lessons/image_block/cli/image_block_command_line.h"
#include "lessons/quantise/cli/quantise_command_line.h"

using commands::LessonCommandLines;

namespace lessons {

LessonCommandLines AllLessonCommandLines()
{
    LessonCommandLines lessons;
    // Made ahead of its place in the list, because the form's entry needs its worksheet part.
    auto imageBlock = std::make_unique<image_block::ImageBlockCommandLine>();
    lessons.push_back(std::make_unique<form::LessonFileCommandLine>());
    // The worksheet of the row holds the chosen block too, as the window's does.
    lessons.push_back(std::make_unique<form::FormCommandLine>(imageBlock->WorksheetPart()));
    lessons.push_back(std::make_unique<dct_dft::DctDftCommandLine>());
    lessons.push_back(std::make_unique<form::PlotSizeCommandLine>());
    lessons.push_back(std::make_unique<quantise::QuantiseCommandLine>());
    // The move leaves imageBlock null, so WorksheetPart has to be taken before this.
    lessons.push_back(std::move(imageBlock));
    lessons.push_back(std::make_unique<compare::CompareCommandLine>());
    return lessons;
}

} // namespace lessons
