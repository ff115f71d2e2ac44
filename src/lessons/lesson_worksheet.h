// The worksheet of the lessons on screen: the main window's row, its
// quantisation, and the Image Block lesson's chosen block while its window
// is open; written as PDF or HTML through the one writer.
#pragma once

#include "worksheet/worksheet.h"

#include <string>

namespace lessons {

class LessonList;
class LessonState;

worksheet::Worksheet WorksheetOnScreen(const LessonList& lessons, const LessonState& state);

// HTML for a name ending in .html (any case), PDF for any other. Throws
// FileError.
void ExportWorksheet(const std::string& path, const worksheet::Worksheet& sheet, bool questions);

} // namespace lessons
