/*
 * Reads argv in three steps over one list of rules. Scan checks the form of each argument and
 * records the options in order; Unsound then tests that list against the rules; only when both
 * find nothing is each option offered to the program and to every lesson. A fault therefore stops
 * the reading before a lesson has taken anything. Rules are found by name, so what Scan records
 * must match a rule.
 */
#include "commands/command_line.h"

#include "options/picture_names.h"

#include <algorithm>
#include <utility>

namespace commands {

namespace {

using Kind = CommandLineFault::Kind;

bool Names(const OptionRule& rule, const std::string& name)
{
    return std::find(rule.names.begin(), rule.names.end(), name) != rule.names.end();
}

// The first match wins, so a name in an earlier rule hides the same name in a later one. The
// pointer is into rules and lasts only while that vector is left unchanged.
const OptionRule* RuleOf(const std::vector<OptionRule>& rules, const std::string& name)
{
    const auto found = std::find_if(rules.begin(), rules.end(), [&name](const OptionRule& rule) {
        return Names(rule, name);
    });
    return found == rules.end() ? nullptr : &*found;
}

// The options in the order written, or the first fault of their form.
std::optional<CommandLineFault> Scan(const std::vector<std::string>& arguments, const std::vector<OptionRule>& rules,
                                     GivenOptions& given)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto bare = std::find_if(rules.begin(), rules.end(), [&argument](const OptionRule& rule) {
            return !rule.bareSuffix.empty() && !argument.starts_with('-') && options::HasSuffix(argument, rule.bareSuffix);
        });
        if (bare != rules.end()) {
            // Recorded under the rule's first name, as if that option had been written out with
            // this value, so the later tests and the lessons treat both spellings alike.
            given.push_back({bare->names.front(), argument});
            continue;
        }
        // An empty argument, a lone "-" and "--" end here as well.
        if (argument.size() < 2 || argument[0] != '-' || argument == "--")
            return CommandLineFault{Kind::UnexpectedArgument, argument, {}, {}};
        const std::string word = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = word.find('=');
        // For -platform=xcb the word is platform=xcb and equals is 8, giving platform and xcb.
        // Without "=" equals is npos and substr takes the whole word; with nothing after "=" the
        // value is empty but still counts as given.
        GivenOption option{word.substr(0, equals), std::nullopt};
        if (equals != std::string::npos)
            option.value = word.substr(equals + 1);
        const OptionRule* rule = RuleOf(rules, option.name);
        if (rule == nullptr)
            return CommandLineFault{Kind::UnknownOption, option.name, {}, {}};
        if (rule->TakesValue() && !option.value && i + 1 == arguments.size())
            return CommandLineFault{Kind::MissingValue, argument, {}, {}};
        if (!rule->TakesValue() && option.value)
            return CommandLineFault{Kind::UnexpectedValue, argument, {}, {}};
        // The next argument is taken whatever it looks like, even with a leading dash: in
        // "-platform --help" the value is --help. The increment keeps it from being read again as
        // an option.
        if (rule->TakesValue() && !option.value)
            option.value = arguments[++i];
        given.push_back(std::move(option));
    }
    return std::nullopt;
}

// Each rule over the whole line, in the order of the rules, then of the
// options; the first fault found is the one told.
std::optional<CommandLineFault> Unsound(const GivenOptions& given, const std::vector<OptionRule>& rules)
{
    for (auto option = given.begin(); option != given.end(); ++option) {
        // Never null here: Scan records only names that have a rule.
        const OptionRule& rule = *RuleOf(rules, option->name);
        const auto earlier = [&](const std::string& name) {
            return std::any_of(given.begin(), option, [&name](const GivenOption& o) { return o.name == name; });
        };
        if (rule.once && earlier(option->name))
            return CommandLineFault{Kind::GivenTwice, option->name, {}, {}};
    }
    for (auto option = given.begin(); option != given.end(); ++option) {
        // Only options before this one are looked at, so a pair is refused in both orders only
        // when each rule names the other.
        for (const std::string& other : RuleOf(rules, option->name)->notWith) {
            if (std::any_of(given.begin(), option, [&other](const GivenOption& o) { return o.name == other; }))
                return CommandLineFault{Kind::GivenWith, option->name, other, {}};
        }
    }
    for (const GivenOption& option : given) {
        const OptionRule& rule = *RuleOf(rules, option.name);
        // This test and the next look at the whole line, so the order of the options does not
        // matter.
        if (!rule.notUsedWith.empty() && IsGiven(given, rule.notUsedWith))
            return CommandLineFault{Kind::UsedWith, option.name, rule.notUsedWith, {}};
        if (!rule.needs.empty() && !IsGiven(given, rule.needs))
            return CommandLineFault{Kind::Needs, option.name, rule.needs, {}};
    }
    for (const GivenOption& option : given) {
        const OptionRule& rule = *RuleOf(rules, option.name);
        if (!rule.check || !option.value)
            continue;
        if (std::optional<std::string> reason = rule.check(*option.value))
            return CommandLineFault{Kind::BadValue, option.name, *option.value, std::move(*reason)};
    }
    return std::nullopt;
}

void TakeOwn(const GivenOption& option, CommandLine& line)
{
    if (option.name == "h" || option.name == "help")
        line.help = true;
    else if (option.name == "version")
        line.version = true;
    else if (option.name == "platform")
        line.platformAsked = true;
    else if (option.name == "headers")
        line.headers = true;
}

} // namespace

std::vector<OptionRule> ProgramOptions()
{
    return {
        {.names = {"h", "help"}, .help = "Show this help and exit."},
        {.names = {"version"}, .help = "Show the program's name and version and exit."},
        {.names = {"headers"},
         .help = "Write a line naming the columns before every table an output below writes, and a blank line "
                 "between the outputs written to standard output.",
         .once = true},
    };
}

std::vector<OptionRule> LessonOptions(const LessonCommandLines& lessons)
{
    std::vector<OptionRule> rules;
    for (const std::unique_ptr<LessonCommandLine>& lesson : lessons) {
        std::vector<OptionRule> own = lesson->Options();
        rules.insert(rules.end(), own.begin(), own.end());
    }
    return rules;
}

CommandLineReading ReadCommandLine(const std::vector<std::string>& arguments, LessonCommandLines lessons)
{
    std::vector<OptionRule> rules = ProgramOptions();
    for (std::vector<OptionRule> more : {LessonOptions(lessons), QtStandardOptions()})
        rules.insert(rules.end(), more.begin(), more.end());

    GivenOptions given;
    std::optional<CommandLineFault> fault = Scan(arguments, rules, given);
    if (!fault)
        fault = Unsound(given, rules);
    if (fault)
        return {std::nullopt, std::move(fault)};

    CommandLine line;
    // Holds references into line, so line must stay where it is until the loop ends.
    Taken taken{line.start, line.plotSize, line.outputs};
    for (const GivenOption& option : given) {
        TakeOwn(option, line);
        for (const std::unique_ptr<LessonCommandLine>& lesson : lessons)
            lesson->Take(option, given, taken);
    }
    // Moved only now, since the loop above still calls them.
    line.lessons = std::move(lessons);
    return {std::move(line), std::nullopt};
}

} // namespace commands
