/*
 * Offers two worksheets of the eight samples as text for standard output. Options declares them
 * and Take matches the given name, adding a Worksheet to the outputs taken. The Worksheet holds a
 * text function and a header; its Content runs that function on the samples of the run when the
 * output is asked for.
 */
#include "lessons/dct_dft/cli/dct_dft_command_line.h"

#include "dct/comparison_text.h"
#include "options/picture_names.h"

#include <utility>

using commands::GivenOption;
using commands::GivenOptions;
using commands::OptionRule;
using commands::Output;
using commands::RunInputs;
using commands::Taken;

namespace lessons::dct_dft {

namespace {

// A worksheet of the samples on standard output.
class Worksheet : public Output {
public:
    // The pointer is kept and called later, so text has to be a plain function such as the two
    // Take passes.
    Worksheet(std::string (*text)(const dct::SampleBlock&), std::string header) : text_(text), header_(std::move(header))
    {
    }
    // Content reads nothing but the samples.
    bool NeedsPictures() const override { return false; }
    std::string Target() const override { return std::string(options::kStandardOutputName); }
    std::string Content(const RunInputs& inputs) override { return text_(inputs.rebuilt.Samples); }
    std::string Header(const RunInputs&) const override { return header_; }

private:
    std::string (*text_)(const dct::SampleBlock&);
    std::string header_;
};

} // namespace

std::vector<OptionRule> DctDftCommandLine::Options() const
{
    return {
        {.names = {"dft"},
         .help = "Without opening the window, write the DFT of the samples less 128 to standard output: eight lines, "
                 "X_0 to X_7, each the real and the imaginary part, four decimals, tab-separated.",
         .notUsedWith = "image"},
        {.names = {"compaction"},
         .help = "Without opening the window, write the energy kept by N = 1 to 8 real numbers to standard output: "
                 "eight lines of N, the DCT's and the DFT's share in percent with two decimals, tab-separated; - for "
                 "both when the samples are all 128.",
         .notUsedWith = "image"},
    };
}

// The names compared here have to be spelled as in Options: any other name falls through and adds
// no output.
void DctDftCommandLine::Take(const GivenOption& option, const GivenOptions&, Taken& taken)
{
    if (option.name == "dft")
        taken.outputs.push_back(std::make_shared<Worksheet>(dct::DftWorksheetText, "real\timaginary"));
    else if (option.name == "compaction")
        taken.outputs.push_back(std::make_shared<Worksheet>(dct::CompactionWorksheetText, "n\tdct-percent\tdft-percent"));
}

} // namespace lessons::dct_dft
