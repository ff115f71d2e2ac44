// The half of the program that is built with Qt, which shows the window and
// draws, reads and writes pictures; this half hands it every command line it
// does not answer itself.
#pragma once

#include <string>
#include <vector>

namespace text_commands {

// Where the window's program may lie, in the order to try: beside this one,
// as in the build tree, then where the package puts it relative to the
// folder of programs. ownPath is this program's file.
std::vector<std::string> WindowProgramPlaces(const std::string& ownPath);

// Replaces this process with the window's program, given argv unchanged, so
// that it reads the very same command line and keeps this process's id.
// Returns only when it could not be started, with the exit status 1 after
// saying why on standard error.
int StartWindowProgram(char* argv[]);

} // namespace text_commands
