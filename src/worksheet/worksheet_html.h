// A worksheet as one self-contained HTML file: its styles inside, its plot
// as inline SVG, nothing loaded from anywhere else.
#pragma once

#include "worksheet/worksheet.h"

#include <string>

namespace worksheet {

// With questions, every answer cell is empty, and the tables that have
// answers follow again, filled, in a last section that prints on a page of
// its own.
std::string WorksheetHtml(const Worksheet& sheet, bool questions);

} // namespace worksheet
