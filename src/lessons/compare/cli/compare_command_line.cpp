#include "lessons/compare/cli/compare_command_line.h"

#include "jpeg/jpeg_levels.h"
#include "lessons/compare/cli/curve_text.h"
#include "lessons/image_block/cli/image_run.h"
#include "options/picture_names.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

using commands::GivenOption;
using commands::GivenOptions;
using commands::OptionRule;
using commands::Output;
using commands::RunInputs;
using commands::Taken;

namespace lessons::compare {

namespace {

class Curve : public Output {
public:
    explicit Curve(std::string picturePath) : picturePath_(std::move(picturePath)) {}
    bool NeedsPictures() const override { return true; }
    std::optional<std::string> Prepare(const RunInputs& inputs) override
    {
        if (!picture_.grey)
            picture_.grey = std::make_shared<const block::GreyImage>(inputs.pictures.ReadGreyPicture(picturePath_));
        if (!jpeg::FitsJpeg(picture_.grey->Width, picture_.grey->Height))
            return image_block::TooLargeForJpegText("--curve", *picture_.grey);
        return std::nullopt;
    }
    std::string Target() const override { return std::string(options::kStandardOutputName); }
    std::string Content(const RunInputs&) override { return CurveText(*QualityCurve(picture_)); }
    std::string Header(const RunInputs&) const override { return kCurveColumns; }

private:
    std::string picturePath_;
    ComparedPicture picture_;
};

} // namespace

std::vector<OptionRule> CompareCommandLine::Options() const
{
    return {
        {.names = {"curve"},
         .help = "Without opening the window, write the curve of the --image picture at every quality from 1 to 100 to "
                 "standard output: 100 lines of the quality, the bytes and bits per pixel of the JPEG file of the "
                 "lesson's own levels and the PSNR, as --figures gives them, tab-separated. In grey: not yet with "
                 "--colour.",
         .needs = "image",
         .notUsedWith = "colour"},
    };
}

void CompareCommandLine::Take(const GivenOption& option, const GivenOptions& all, Taken& taken)
{
    if (option.name != "curve")
        return;
    // --image may come after it; the rules let it be given once.
    const auto image = std::find_if(all.begin(), all.end(), [](const GivenOption& o) { return o.name == "image"; });
    taken.outputs.push_back(std::make_shared<Curve>(image->value.value_or(std::string())));
}

} // namespace lessons::compare
