/*
 * Offers --curve and, when it is given, adds an output that writes the picture's quality curve to
 * standard output. Take looks up the picture's path and the optional sampling among the given
 * options and hands them to a Curve. Prepare then reads the picture or refuses it for its size,
 * and Content works out the curve from the picture Prepare stored, so Prepare has to run first.
 */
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

// The sampling alone decides between grey and colour: with one set, only the colour picture is
// read, without one only the grey.
class Curve : public Output {
public:
    Curve(std::string picturePath, std::optional<block::ChromaSampling> sampling)
        : picturePath_(std::move(picturePath))
    {
        picture_.sampling = sampling;
    }
    bool NeedsPictures() const override { return true; }
    std::optional<std::string> Prepare(const RunInputs& inputs) override
    {
        if (picture_.InColour()) {
            // Kept after the first read, so another Prepare does not read the file again.
            if (!picture_.colour)
                picture_.colour =
                    std::make_shared<const block::ColourImage>(inputs.pictures.ReadColourPicture(picturePath_));
            return JpegRefusal(picture_.colour->Width, picture_.colour->Height);
        }
        if (!picture_.grey)
            picture_.grey = std::make_shared<const block::GreyImage>(inputs.pictures.ReadGreyPicture(picturePath_));
        return JpegRefusal(picture_.grey->Width, picture_.grey->Height);
    }
    std::string Target() const override { return std::string(options::kStandardOutputName); }
    // QualityCurve gives nothing only when cancelled, and no cancel flag is passed here, so its
    // result can be dereferenced.
    std::string Content(const RunInputs&) override { return CurveText(*QualityCurve(picture_)); }
    std::string Header(const RunInputs&) const override { return kCurveColumns; }

private:
    static std::optional<std::string> JpegRefusal(int width, int height)
    {
        // No text means that the run may go on; a text is the reason it is refused.
        if (jpeg::FitsJpeg(width, height))
            return std::nullopt;
        return image_block::TooLargeForJpegText("--curve", width, height);
    }

    std::string picturePath_;
    ComparedPicture picture_;
};

// The first option of that name, or null. The pointer leads into all and is good only as long as
// that list is.
const GivenOption* Given(const GivenOptions& all, const char* name)
{
    const auto found = std::find_if(all.begin(), all.end(), [name](const GivenOption& o) { return o.name == name; });
    return found == all.end() ? nullptr : &*found;
}

} // namespace

std::vector<OptionRule> CompareCommandLine::Options() const
{
    return {
        {.names = {"curve"},
         .help = "Without opening the window, write the curve of the --image picture at every quality from 1 to 100 to "
                 "standard output: 100 lines of the quality, the bytes and bits per pixel of the JPEG file of the "
                 "lesson's own levels and the PSNR, as --figures gives them, tab-separated. With --colour, the "
                 "colour file's bytes and bits per pixel and the PSNR over R, G and B together.",
         .needs = "image"},
    };
}

void CompareCommandLine::Take(const GivenOption& option, const GivenOptions& all, Taken& taken)
{
    if (option.name != "curve")
        return;
    // --image and --colour may come after it; the rules let each be given
    // once, and checked --colour's value.
    const GivenOption* colour = Given(all, "colour");
    // The rule's needs = "image" is why the lookup of image is dereferenced without a check.
    // Without --colour the sampling stays empty, which makes the curve a grey one.
    taken.outputs.push_back(std::make_shared<Curve>(
        Given(all, "image")->value.value_or(std::string()),
        colour ? block::ChromaSamplingNamed(colour->value.value_or(std::string())) : std::nullopt));
}

} // namespace lessons::compare
