/*
 * Declares the quality and step options and turns the one given into the row's quantisation in the
 * start state. Options holds the rules, under which the two exclude each other, and Take stores
 * the value. Both use the same parsers, so what the check accepts is what Take can read.
 */
#include "lessons/quantise/cli/quantise_command_line.h"

#include "dct/quantisation_parse.h"

using commands::GivenOption;
using commands::GivenOptions;
using commands::IsGiven;
using commands::OptionRule;
using commands::RefusedUnless;
using commands::Taken;

namespace lessons::quantise {

std::vector<OptionRule> QuantiseCommandLine::Options() const
{
    // The check texts and the help repeat the parsers' limits in words, so a changed limit has to
    // be changed here as well.
    return {
        {.names = {"quality"},
         .help = "Quantise the coefficients as JPEG does at quality Q, 1 to 100: --coefficients then gives per line "
                 "the coefficient, the table's step, the row's step (the table's over the square root of 8, as the row "
                 "stands for a block of eight equal rows), the level (the coefficient over the row's step, rounded) and "
                 "the dequantised value (the level times the row's step), and --print and --plot the signal rebuilt "
                 "from the dequantised coefficients. Without an output, the window opens with the Quantise lesson set so. With --image, the "
                 "quality that scales the block lesson's table (50 if not given).",
         .valueName = "Q",
         .once = true,
         .notWith = {"step"},
         .check = RefusedUnless(dct::ParseQuality, "not a whole number from 1 to 100")},
        {.names = {"step"},
         .help = "As --quality, but every coefficient divided by the one step S, a plain decimal number above 0 and at "
                 "most 10000: the table's step and the row's step are both S.",
         .valueName = "S",
         .once = true,
         .notWith = {"quality"},
         .notUsedWith = "image",
         .check = RefusedUnless(dct::ParseStep, "not a plain decimal number above 0 and at most 10000")},
    };
}

// With a picture the quality is the block lesson's, not the row's.
void QuantiseCommandLine::Take(const GivenOption& option, const GivenOptions& all, Taken& taken)
{
    // Step is already ruled out beside a picture by notUsedWith, so this return matters for
    // quality.
    if (IsGiven(all, "image"))
        return;
    const std::string value = option.value.value_or(std::string());
    // The parsers' results are dereferenced untested: Take must be given only values that passed
    // the checks in Options.
    if (option.name == "quality")
        taken.start.quantisation = dct::QualityQuantisation{*dct::ParseQuality(value)};
    else if (option.name == "step")
        taken.start.quantisation = dct::StepQuantisation{*dct::ParseStep(value)};
}

} // namespace lessons::quantise
