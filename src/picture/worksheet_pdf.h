// A worksheet as a PDF file through Qt's own PDF writer: A4 pages, the plot
// drawn as vectors by the same routine as the window's, and the tables with
// a box for every cell, an answer cell's box empty in the questions variant.
#pragma once

#include "worksheet/worksheet.h"

#include <string>

namespace picture {

// With questions, the tables that have answers follow again, filled, on
// pages of their own after the last page of questions.
std::string WorksheetPdfBytes(const worksheet::Worksheet& sheet, bool questions);

} // namespace picture
