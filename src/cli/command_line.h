// The program's command line at its edge: read with every lesson's rules, and
// what makes one unsound, the help and the version as the user reads them.
#pragma once

#include "commands/command_line.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace cli {

// A command line read, or what makes it one the program cannot follow: a
// sentence naming the option and the value, ready for standard error.
struct ParsedCommandLine {
    std::optional<commands::CommandLine> line;
    std::string error;
};

// arguments are argv as the system gave it, the program's name first.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

QString HelpText();
QString VersionText();

} // namespace cli
