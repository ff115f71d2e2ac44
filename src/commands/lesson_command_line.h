// A lesson's half of the command line: the options it registers, and what
// it takes from a command line that was found sound. A lesson list makes one
// of each afresh for every command line read.
#pragma once

#include "commands/given_option.h"
#include "commands/option_rule.h"
#include "commands/output.h"
#include "options/start_state.h"

#include <memory>
#include <vector>

namespace commands {

// Where the lessons put what they take, shared by all of them.
struct Taken {
    options::StartState& start;
    options::PlotSize& plotSize;
    // In the order given, whichever lesson each belongs to.
    std::vector<std::shared_ptr<Output>>& outputs;
};

class LessonCommandLine {
public:
    virtual ~LessonCommandLine() = default;

    // In the order the help lists them.
    virtual std::vector<OptionRule> Options() const = 0;
    // Every option given is offered to every lesson, in the order given, its
    // value already checked by the rule of the lesson that owns it: a lesson
    // may follow another's option too. all is the whole command line.
    virtual void Take(const GivenOption& option, const GivenOptions& all, Taken& taken) = 0;
    // Whether what it took can be followed without Qt: false once it took an
    // option whose meaning only Qt can make out (a file that Qt reads, say),
    // so that the command line goes to the half of the program built with Qt
    // even when its outputs are text alone.
    virtual bool FollowedWithoutQt() const { return true; }
};

using LessonCommandLines = std::vector<std::unique_ptr<LessonCommandLine>>;

} // namespace commands
