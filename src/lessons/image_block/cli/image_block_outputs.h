// The block lesson's outputs of a command line, all from one shared run.
#pragma once

#include "commands/output.h"
#include "lessons/image_block/cli/image_run.h"

#include <memory>
#include <string>

namespace lessons::image_block {

// The block's worksheets on standard output.
std::shared_ptr<commands::Output> BlockSamplesOutput(std::shared_ptr<ImageRun> run);
std::shared_ptr<commands::Output> BlockCoefficientsOutput(std::shared_ptr<ImageRun> run);
std::shared_ptr<commands::Output> BlockLevelsOutput(std::shared_ptr<ImageRun> run);
std::shared_ptr<commands::Output> ZigZagOutput(std::shared_ptr<ImageRun> run);
// The whole picture's psnr, nonzero levels, bytes and bits per pixel.
std::shared_ptr<commands::Output> FiguresOutput(std::shared_ptr<ImageRun> run);
// The whole picture rebuilt, a grey PNG, and libjpeg's file of it.
std::shared_ptr<commands::Output> CompressedOutput(std::shared_ptr<ImageRun> run, std::string path);
std::shared_ptr<commands::Output> JpegOutput(std::shared_ptr<ImageRun> run, std::string path);

} // namespace lessons::image_block
