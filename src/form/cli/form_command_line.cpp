/*
 * Declares the main window's options and turns each one given into either a starting value or an
 * output to be written later. Options() holds the rules, with a check that names what is wrong
 * with a value; Take() then parses the value again and relies on it having passed that check.
 * Samples, count and "Show All" go into taken.start, while print, coefficients, plot and worksheet
 * each append an output to taken.outputs. The questions flag and the picture block are shared with
 * the worksheet output, which looks at them only when it is asked for its content.
 */
#include "form/cli/form_command_line.h"

#include "dct/number_text.h"
#include "form/cli/form_outputs.h"
#include "options/option_values.h"
#include "options/picture_names.h"

#include <algorithm>

using commands::GivenOption;
using commands::GivenOptions;
using commands::OptionRule;
using commands::RefusedUnless;
using commands::Taken;

namespace form {

namespace {

// Gives the reason to refuse the list, or nothing when it is good. An entry that is no whole
// number is reported before the count, so the user hears about the wrong entry first. Seven whole
// numbers give "7 samples given, exactly 8 needed".
std::optional<std::string> SamplesFault(const std::string& value)
{
    const options::SampleList list = options::ParseSampleList(value);
    if (list.rejected)
        return dct::NotAnIntegerMessage(*list.rejected);
    if (list.samples.size() != dct::kBlockLength)
        return std::to_string(list.samples.size()) + " samples given, exactly " + std::to_string(dct::kBlockLength) +
               " needed";
    return std::nullopt;
}

} // namespace

std::vector<OptionRule> FormCommandLine::Options() const
{
    // The starting values and the flags are marked once, as a second one could only overwrite the
    // first. The output options are not: each one taken adds another output. The worksheet alone
    // among the outputs lacks notUsedWith "image", because it can carry the picture's block
    // itself.
    return {
        {.names = {"samples"},
         .help = "Start with these eight samples, separated by commas. Each is a whole number in any form a sample "
                 "field takes: decimal with an optional sign after leading blanks, or hexadecimal after $, x or 0x.",
         .valueName = "S1,...,S8",
         .once = true,
         .check = SamplesFault},
        {.names = {"count"},
         .help = "Rebuild the signal from the first N coefficients, 1 to 8 (8 if not given).",
         .valueName = "N",
         .once = true,
         .check = RefusedUnless(options::ParseCount, "not a whole number from 1 to 8")},
        {.names = {"show-all"},
         .help = "Tick \"Show All\": draw the rebuilt signal as a continuous curve.",
         .once = true},
        {.names = {"print"},
         .help = "Without opening the window, write what Print writes to FILE, replacing it; - writes it to standard "
                 "output.",
         .valueName = "FILE",
         .notUsedWith = "image"},
        {.names = {"coefficients"},
         .help = "Without opening the window, write the eight coefficient texts to standard output, one a line.",
         .notUsedWith = "image"},
        {.names = {"plot"},
         .help = "Without opening the window, draw the plot into FILE, a PNG or SVG picture by its suffix, .png or "
                 ".svg in any case; - writes PNG to standard output.",
         .valueName = "FILE",
         .notUsedWith = "image",
         .check = RefusedUnless(options::PlotFormatOf,
                                "not a picture name: it must end in .png or .svg, or be - for standard output")},
        {.names = {"worksheet"},
         .help = "Without opening the window, write a worksheet of the lesson into FILE, a PDF file or one "
                 "self-contained HTML file by its suffix, .pdf or .html in any case: the samples and coefficients "
                 "with their k, the plot with the values on its axis, the figures of the count and, with "
                 "--quality or --step, the steps, levels and dequantised values; with --image, or a --lesson whose "
                 "Image Block window is open, the chosen block's grey values, quantisation steps, levels, zig-zag "
                 "order, run-length symbols and bits. Every table is headed.",
         .valueName = "FILE",
         .check = RefusedUnless(IsWorksheetName, "not a worksheet name: it must end in .pdf or .html")},
        {.names = {"questions"},
         .help = "The worksheet's questions variant: every answer cell is left empty, and the answers follow on "
                 "a last page for the teacher.",
         .once = true,
         .needs = "worksheet"},
    };
}

void FormCommandLine::Take(const GivenOption& option, const GivenOptions&, Taken& taken)
{
    const std::string value = option.value.value_or(std::string());
    if (option.name == "samples") {
        const options::SampleList list = options::ParseSampleList(value);
        std::array<std::int32_t, dct::kBlockLength> eight{};
        // The copy has no length check of its own. It needs the exact count that SamplesFault
        // demands, since a ninth sample would be written past the end of the array.
        std::copy(list.samples.begin(), list.samples.end(), eight.begin());
        taken.start.samples = eight;
    } else if (option.name == "count") {
        taken.start.count = options::ParseCount(value);
    } else if (option.name == "show-all") {
        taken.start.showAll = true;
    } else if (option.name == "print") {
        taken.outputs.push_back(PrintOutput(value));
    } else if (option.name == "coefficients") {
        taken.outputs.push_back(CoefficientsOutput());
    } else if (option.name == "plot") {
        taken.outputs.push_back(PlotOutput(value));
    } else if (option.name == "worksheet") {
        // The pointer is handed over, not the flag's present value. With "--worksheet a.pdf
        // --questions" the flag is still false here and turns true one option later, and the
        // output sees true when it is written.
        taken.outputs.push_back(WorksheetOutput(value, questions_, block_));
    } else if (option.name == "questions") {
        *questions_ = true;
    }
}

std::vector<OptionRule> PlotSizeCommandLine::Options() const
{
    return {
        {.names = {"size"},
         .help = "The size of every --plot picture in pixels (427x244 if not given).",
         .valueName = "WxH",
         .once = true,
         .check = RefusedUnless(options::ParsePlotSize, "not a size WIDTHxHEIGHT such as 427x244, each from 1 to " +
                                                            std::to_string(options::kMaxPlotSide))},
    };
}

void PlotSizeCommandLine::Take(const GivenOption& option, const GivenOptions&, Taken& taken)
{
    // The size is kept in taken instead of in an output. A plot output reads its size from the
    // run's inputs when it draws, so it need not be known when --plot is taken. The dereference
    // needs a value that ParsePlotSize accepts, as the rule's check requires.
    if (option.name == "size")
        taken.plotSize = *options::ParsePlotSize(option.value.value_or(std::string()));
}

} // namespace form
