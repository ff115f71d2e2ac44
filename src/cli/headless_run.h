// The outputs of a command line written without a window: the text file of
// Print, the coefficient texts, the plot picture and the DFT lesson's
// worksheets, in the order given.
#pragma once

#include "cli/command_line.h"

// Applies the start state to the model, then writes each output. Stops at
// the first one that cannot be written, saying why on standard error.
// Returns the exit status: 0, or 1 after such a failure.
int RunHeadless(const CommandLine& line, int& argc, char** argv);
