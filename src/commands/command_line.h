// A command line read into what the window starts from and the outputs
// written without one, by rules that the lessons register: no Qt is needed
// to read one or to find what makes one unsound.
#pragma once

#include "commands/lesson_command_line.h"
#include "commands/option_rule.h"
#include "commands/output.h"
#include "options/option_values.h"
#include "options/start_state.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace commands {

struct CommandLine {
    bool help = false;
    bool version = false;
    // -platform was given, so Qt is told where to show the window.
    bool platformAsked = false;
    // Every table written headed by a line naming its columns, and a blank
    // line between the outputs on standard output.
    bool headers = false;
    options::StartState start;
    options::PlotSize plotSize = options::kDefaultPlotSize;
    // In the order given; when there are any, no window opens.
    std::vector<std::shared_ptr<Output>> outputs;
    // What each lesson took, for the window to start from.
    LessonCommandLines lessons;

    template <class Lesson>
    const Lesson* Find() const
    {
        for (const std::unique_ptr<LessonCommandLine>& lesson : lessons) {
            if (const auto* found = dynamic_cast<const Lesson*>(lesson.get()))
                return found;
        }
        return nullptr;
    }
    template <class Lesson>
    Lesson* Find()
    {
        return const_cast<Lesson*>(static_cast<const CommandLine&>(*this).Find<Lesson>());
    }
};

// What makes a command line one the program cannot follow, as data; the
// sentence is made where it is shown.
struct CommandLineFault {
    enum class Kind {
        // subject is the argument as written.
        UnexpectedArgument,
        MissingValue,
        UnexpectedValue,
        // subject is the option's name, other the other option's.
        UnknownOption,
        GivenTwice,
        GivenWith,
        Needs,
        UsedWith,
        // subject is the option's name, other its value.
        BadValue,
    };
    Kind kind;
    std::string subject;
    std::string other;
    // Why a value cannot be taken, as its lesson says it.
    std::string reason;
};

struct CommandLineReading {
    std::optional<CommandLine> line;
    std::optional<CommandLineFault> fault;
};

// arguments are argv as the system gave it, the program's name first; file
// names among them are kept byte for byte, whatever their encoding. Long
// options take one dash or two, as Qt's own do ("-platform xcb"), and a value
// after "=" or as the next argument.
CommandLineReading ReadCommandLine(const std::vector<std::string>& arguments, LessonCommandLines lessons);

// The program's own options (the help and the version), every lesson's, and
// those Qt itself reads, in the order the help lists them.
std::vector<OptionRule> ProgramOptions();
std::vector<OptionRule> LessonOptions(const LessonCommandLines& lessons);
// The parser must know them, or "-platform xcb" would be an unknown option;
// Qt still acts on them when the application object is made.
std::vector<OptionRule> QtStandardOptions();

} // namespace commands
