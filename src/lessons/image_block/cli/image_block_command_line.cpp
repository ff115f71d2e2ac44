#include "lessons/image_block/cli/image_block_command_line.h"

#include "dct/quantisation_parse.h"
#include "lessons/image_block/cli/image_block_outputs.h"
#include "lessons/image_block/cli/image_run.h"
#include "options/picture_names.h"

using commands::GivenOption;
using commands::GivenOptions;
using commands::OptionRule;
using commands::RefusedUnless;
using commands::Taken;

namespace lessons::image_block {

namespace {

bool PngName(const std::string& value)
{
    return value == options::kStandardOutputName || options::HasSuffix(value, ".png");
}

bool JpegName(const std::string& value)
{
    return value == options::kStandardOutputName || options::IsJpegName(value);
}

OptionRule BlockOutput(std::string name, std::string help)
{
    return {.names = {std::move(name)}, .help = std::move(help), .needs = "image"};
}

} // namespace

std::vector<OptionRule> ImageBlockCommandLine::Options() const
{
    return {
        {.names = {"image"},
         .help = "The 8x8 block lesson on this picture, any format Qt reads, in grey. Without a block output below it "
                 "opens the window with the Image Block window on it.",
         .valueName = "FILE",
         .once = true},
        {.names = {"block"},
         .help = "The block of --image to study, in blocks from the top left (0,0 if not given).",
         .valueName = "COL,ROW",
         .once = true,
         .needs = "image",
         .check = RefusedUnless(options::ParseBlockPlace, "not two whole numbers COL,ROW from 0 up")},
        BlockOutput("block-samples",
                    "Without opening the window, write the block's 64 grey values to standard output, eight lines of "
                    "eight."),
        BlockOutput("block-coefficients",
                    "Without opening the window, write the block's 64 coefficients to standard output, eight lines of "
                    "eight."),
        BlockOutput("block-levels",
                    "Without opening the window, write the block's 64 quantised levels to standard output, eight lines "
                    "of eight."),
        BlockOutput("zigzag",
                    "Without opening the window, write the block's 64 levels in zig-zag order to standard output, on "
                    "one line."),
        {.names = {"compressed"},
         .help = "Without opening the window, write the whole picture rebuilt at the quality into FILE, a grey PNG of "
                 "the original size (.png in any case); - writes it to standard output.",
         .valueName = "FILE",
         .needs = "image",
         .check = RefusedUnless(PngName, "not a PNG name: it must end in .png, or be - for standard output")},
        {.names = {"jpeg"},
         .help = "Without opening the window, write the JPEG file of the lesson's own levels at the quality's table, "
                 "written by libjpeg, into FILE (.jpg or .jpeg in any case); - writes it to standard output.",
         .valueName = "FILE",
         .needs = "image",
         .check =
             RefusedUnless(JpegName, "not a JPEG name: it must end in .jpg or .jpeg, or be - for standard output")},
        BlockOutput("figures",
                    "Without opening the window, write the whole picture's psnr, nonzero levels, bytes and "
                    "bits-per-pixel of the --jpeg file, then libjpeg-bytes, the size of the file libjpeg's own DCT of "
                    "the pixels gives, to standard output, one a line."),
    };
}

void ImageBlockCommandLine::Take(const GivenOption& option, const GivenOptions&, Taken& taken)
{
    const std::string value = option.value.value_or(std::string());
    PictureChoice& choice = run_->choice;
    if (option.name == "image") {
        choice.path = value;
        given_ = true;
    } else if (option.name == "block") {
        choice.block = *options::ParseBlockPlace(value);
    } else if (option.name == "quality") {
        choice.quality = *dct::ParseQuality(value);
    } else if (option.name == "block-samples") {
        taken.outputs.push_back(BlockSamplesOutput(run_));
    } else if (option.name == "block-coefficients") {
        taken.outputs.push_back(BlockCoefficientsOutput(run_));
    } else if (option.name == "block-levels") {
        taken.outputs.push_back(BlockLevelsOutput(run_));
    } else if (option.name == "zigzag") {
        taken.outputs.push_back(ZigZagOutput(run_));
    } else if (option.name == "figures") {
        taken.outputs.push_back(FiguresOutput(run_));
    } else if (option.name == "compressed") {
        taken.outputs.push_back(CompressedOutput(run_, value));
    } else if (option.name == "jpeg") {
        taken.outputs.push_back(JpegOutput(run_, value));
    }
}

std::optional<PictureChoice> ImageBlockCommandLine::Picture() const
{
    if (!given_)
        return std::nullopt;
    return run_->choice;
}

} // namespace lessons::image_block
