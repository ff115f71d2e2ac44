// What the main window writes, as outputs of a command line.
#pragma once

#include "commands/output.h"
#include "commands/worksheet_block.h"

#include <memory>
#include <string>

namespace form {

std::shared_ptr<commands::Output> PrintOutput(std::string path);
// With a quantisation each coefficient comes with its step, level and
// dequantised value; without, as the window's labels show it.
std::shared_ptr<commands::Output> CoefficientsOutput();
// By the name's suffix, PNG for standard output.
std::shared_ptr<commands::Output> PlotOutput(std::string path);
// A worksheet of the row, PDF or HTML by the name's suffix, with the block's
// part when the command line studies a picture; the questions variant when
// questions holds true by the time it is written.
std::shared_ptr<commands::Output> WorksheetOutput(std::string path, std::shared_ptr<const bool> questions,
                                                  std::shared_ptr<commands::WorksheetBlock> block);
// Whether the name ends in .pdf or .html, in any case.
bool IsWorksheetName(const std::string& path);

} // namespace form
