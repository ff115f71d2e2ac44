// The outputs of a command line written without a window, in the order given,
// whichever lesson each belongs to: Qt is needed only for what pictures take.
#pragma once

#include "commands/command_line.h"
#include "commands/picture_work.h"

namespace text_commands {

// Whether an output draws, reads or writes a picture.
bool NeedsPictures(const commands::CommandLine& line);

// Applies the start state to the model, then writes each output, pictures
// done by pictures. Stops at the first one that cannot be written, saying why
// on standard error. Returns the exit status: 0; 1 after such a failure; 2
// when an output finds before anything is written that the command line
// cannot be followed.
int WriteOutputs(const commands::CommandLine& line, const commands::PictureWork& pictures);

// "<program>: <message>" on standard error; gives status.
int Say(const std::string& message, int status);

} // namespace text_commands
