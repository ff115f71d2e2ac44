// The chosen block of the command line's picture as its part of the
// worksheet, from the run the lesson's other outputs share.
#pragma once

#include "commands/worksheet_block.h"
#include "lessons/image_block/cli/image_run.h"

#include <memory>

namespace lessons::image_block {

std::shared_ptr<commands::WorksheetBlock> WorksheetBlockOf(std::shared_ptr<ImageRun> run);

} // namespace lessons::image_block
