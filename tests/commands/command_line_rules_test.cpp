// The rules a command line is read by, on lessons made up here: nothing in
// the reading knows any lesson, so two small ones show every rule.
#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using commands::CommandLine;
using commands::CommandLineFault;
using commands::CommandLineReading;
using commands::GivenOption;
using commands::GivenOptions;
using commands::IsGiven;
using commands::LessonCommandLine;
using commands::LessonCommandLines;
using commands::OptionRule;
using commands::Output;
using commands::ReadCommandLine;
using commands::RunInputs;
using commands::Taken;

namespace {

using Kind = CommandLineFault::Kind;

// Names its output after the option and the value it came from.
class Named : public Output {
public:
    explicit Named(std::string name) : name_(std::move(name)) {}
    bool NeedsPictures() const override { return false; }
    std::string Target() const override { return name_; }
    // The tests compare targets only, so the content can stay empty.
    std::string Content(const RunInputs&) override { return {}; }

private:
    std::string name_;
};

// Follows the contract of a rule's check: nothing returned means the value is good, a string is
// the reason it is refused. An empty value is refused as well.
std::optional<std::string> DigitsOnly(const std::string& value)
{
    if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
        return std::nullopt;
    return "not digits";
}

// Sets a number once; --bar is an output that needs --foo, and --baz one
// that cannot be used with it; --low and --high quantise two ways.
class First : public LessonCommandLine {
public:
    std::vector<OptionRule> Options() const override
    {
        // Each kind of rule appears here at least once. --low and --high name each other, so the
        // clash is declared from both sides; --bar and --baz name --foo from their own side only.
        return {
            {.names = {"foo"}, .help = "", .valueName = "N", .once = true, .check = DigitsOnly},
            {.names = {"bar"}, .help = "", .valueName = "FILE", .needs = "foo"},
            {.names = {"baz"}, .help = "", .notUsedWith = "foo"},
            {.names = {"low"}, .help = "", .notWith = {"high"}},
            {.names = {"high"}, .help = "", .notWith = {"low"}},
        };
    }
    void Take(const GivenOption& option, const GivenOptions&, Taken& taken) override
    {
        // Reading the value and converting it with std::stoi relies on the rules having run first:
        // --foo must have a value, and DigitsOnly must have passed it. --baz takes no value, so
        // its output would be named "baz=".
        if (option.name == "foo")
            taken.plotSize.width = std::stoi(*option.value);
        else if (option.name == "bar" || option.name == "baz")
            taken.outputs.push_back(std::make_shared<Named>(option.name + "=" + option.value.value_or("")));
    }
};

// Owns no option of the first but follows --foo too, and has an output of
// its own.
class Second : public LessonCommandLine {
public:
    std::vector<OptionRule> Options() const override { return {{.names = {"qux"}, .help = ""}}; }
    // Take is also called for options that another lesson declares, which is how --foo reaches
    // this class. The second argument holds the options of the whole line, so --qux sees a --foo
    // that comes after it.
    void Take(const GivenOption& option, const GivenOptions& all, Taken& taken) override
    {
        if (option.name == "foo")
            followed = *option.value;
        else if (option.name == "qux")
            taken.outputs.push_back(std::make_shared<Named>(IsGiven(all, "foo") ? "qux with foo" : "qux"));
    }
    // Kept public so that a test can read it back through Find<Second>().
    std::string followed;
};

// Builds new lessons for each reading, so nothing one command line left in them can reach the
// next.
LessonCommandLines Lessons()
{
    LessonCommandLines lessons;
    lessons.push_back(std::make_unique<First>());
    lessons.push_back(std::make_unique<Second>());
    return lessons;
}

// Puts a program name in front, as argv has one, so the cases list just what a user would type
// after it.
CommandLineReading Read(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "program");
    return ReadCommandLine(arguments, Lessons());
}

// A line that must be refused, with the fault expected for it. The last field stays empty where
// the fault concerns one thing alone.
struct FaultCase {
    std::vector<std::string> arguments;
    Kind kind;
    std::string subject;
    std::string other;
};

TEST(CommandLineRules, TheFirstFaultIsToldWithWhatItNames)
{
    // A missing or unexpected value is told as it was typed, dashes included, while the faults
    // about rules name options without dashes. When two options exclude each other, the later one
    // is the subject: --low --high gives "high" with "low" as the other. For a bad value the other
    // is the value itself.
    const std::vector<FaultCase> cases = {
        {{"foo"}, Kind::UnexpectedArgument, "foo", ""},
        {{"-"}, Kind::UnexpectedArgument, "-", ""},
        {{"--"}, Kind::UnexpectedArgument, "--", ""},
        {{"--nope"}, Kind::UnknownOption, "nope", ""},
        {{"-nope=1"}, Kind::UnknownOption, "nope", ""},
        {{"--foo"}, Kind::MissingValue, "--foo", ""},
        {{"-qux=1"}, Kind::UnexpectedValue, "-qux=1", ""},
        {{"--foo", "1", "--foo", "1"}, Kind::GivenTwice, "foo", ""},
        {{"--low", "--high"}, Kind::GivenWith, "high", "low"},
        {{"--high", "--low"}, Kind::GivenWith, "low", "high"},
        {{"--bar", "b"}, Kind::Needs, "bar", "foo"},
        {{"--baz", "--foo", "1"}, Kind::UsedWith, "baz", "foo"},
        {{"--foo", "x1"}, Kind::BadValue, "foo", "x1"},
        // A form fault ends the reading before any rule is looked at, and
        // each rule is looked at over the whole line before the next.
        {{"--foo", "x", "--nope"}, Kind::UnknownOption, "nope", ""},
        {{"--high", "--low", "--foo", "1", "--foo", "2"}, Kind::GivenTwice, "foo", ""},
        {{"--bar", "b", "--high", "--low"}, Kind::GivenWith, "low", "high"},
        {{"--foo", "x", "--baz"}, Kind::UsedWith, "baz", "foo"},
    };
    for (const FaultCase& wanted : cases) {
        const CommandLineReading reading = Read(wanted.arguments);
        // Stops here if there is no fault, since the lines below dereference it.
        ASSERT_TRUE(reading.fault.has_value()) << wanted.arguments.front();
        EXPECT_FALSE(reading.line.has_value());
        EXPECT_EQ(reading.fault->kind, wanted.kind) << wanted.arguments.front();
        EXPECT_EQ(reading.fault->subject, wanted.subject);
        EXPECT_EQ(reading.fault->other, wanted.other);
    }
    // The words returned by DigitsOnly must arrive unchanged as the reason.
    EXPECT_EQ(Read({"--foo", "x1"}).fault->reason, "not digits");
}

TEST(CommandLineRules, EveryLessonTakesWhatConcernsItAndOutputsKeepTheOrderGiven)
{
    // Mixes one and two dashes, and values given after a space or after an equals sign; all must
    // read alike. The value of -platform must be taken along with it, or "offscreen" would count
    // as an unexpected argument.
    CommandLineReading reading =
        Read({"--qux", "-bar", "a", "-foo=42", "--bar=c", "--qux", "-platform", "offscreen", "--version"});
    ASSERT_TRUE(reading.line.has_value());
    const CommandLine& line = *reading.line;
    std::vector<std::string> targets;
    for (const std::shared_ptr<Output>& output : line.outputs)
        targets.push_back(output->Target());
    // The outputs of the two lessons are interleaved as typed, not grouped by lesson. The first
    // --qux already knows of --foo, though --foo comes three arguments later.
    EXPECT_EQ(targets, (std::vector<std::string>{"qux with foo", "bar=a", "bar=c", "qux with foo"}));
    EXPECT_EQ(line.plotSize.width, 42);
    ASSERT_NE(line.Find<Second>(), nullptr);
    EXPECT_EQ(line.Find<Second>()->followed, "42");
    EXPECT_TRUE(line.version);
    EXPECT_TRUE(line.platformAsked);
    EXPECT_FALSE(line.help);

    // Asking for help is a good line with no outputs, not a fault.
    reading = Read({"-h"});
    ASSERT_TRUE(reading.line.has_value());
    EXPECT_TRUE(reading.line->help);
    EXPECT_TRUE(reading.line->outputs.empty());
}

} // namespace
