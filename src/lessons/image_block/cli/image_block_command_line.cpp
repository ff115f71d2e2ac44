/*
 * Turns the command-line options of the 8x8 block lesson into one shared picture choice and a list
 * of outputs to write. Options declares the names, help and checks; Take then receives the given
 * options one at a time, storing settings in run_->choice and appending outputs that hold on to
 * the same run_. Take dereferences parsed values without testing them, so the checks must have
 * passed first. Picture and WorksheetPart hand the result on, and the Study methods set up the
 * same run from code instead of from options.
 */
#include "lessons/image_block/cli/image_block_command_line.h"

#include "block/chroma_subsampling.h"
#include "block/colour_planes.h"
#include "dct/quantisation_parse.h"
#include "lessons/image_block/cli/image_block_outputs.h"
#include "lessons/image_block/cli/image_run.h"
#include "lessons/image_block/cli/worksheet_block_part.h"
#include "options/picture_names.h"

using commands::GivenOption;
using commands::GivenOptions;
using commands::OptionRule;
using commands::RefusedUnless;
using commands::Taken;

namespace lessons::image_block {

namespace {

// Accepts the standard output name as well as a .png suffix, so a value such as "out.jpg" is
// refused before any output is built.
bool PngName(const std::string& value)
{
    return value == options::kStandardOutputName || options::HasSuffix(value, ".png");
}

bool JpegName(const std::string& value)
{
    return value == options::kStandardOutputName || options::IsJpegName(value);
}

// The one of choices whose name, as the help spells it ("4:2:0", "Cb"), is value.
template <typename Choice, std::size_t Count>
std::optional<Choice> Named(const std::string& value, const std::array<Choice, Count>& choices,
                            std::string_view (*name)(Choice))
{
    // A linear search with an exact, case-sensitive comparison: "Cb" can match where "cb" can't.
    // Comparing with the name function keeps the accepted spellings and the displayed ones from
    // drifting apart.
    for (const Choice choice : choices)
        if (value == name(choice))
            return choice;
    // An empty result is what makes RefusedUnless turn the value down, so no default may be
    // returned here.
    return std::nullopt;
}

// Serves twice: as the check in Options, where only success matters, and in Take, where the result
// is kept.
std::optional<block::ChromaSampling> ParseSampling(const std::string& value)
{
    return Named(value, block::kChromaSamplings, &block::ChromaSamplingName);
}

std::optional<block::Channel> ParseChannel(const std::string& value)
{
    return Named(value, block::kChannels, &block::ChannelName);
}

// For outputs that go to standard output and so take no value: valueName and check stay unset, and
// image is required because there is no block without a picture.
OptionRule BlockOutput(std::string name, std::string help)
{
    return {.names = {std::move(name)}, .help = std::move(help), .needs = "image"};
}

} // namespace

std::vector<OptionRule> ImageBlockCommandLine::Options() const
{
    // The needs entries form a chain: channel needs colour, which needs image. Each name here must
    // match a branch in Take letter for letter, since a name without a branch there is dropped
    // silently. The alternatives in each valueName and refusal text are written by hand, so a new
    // sampling or channel has to be added to them too.
    return {
        {.names = {"image"},
         .help = "The 8x8 block lesson on this picture, any format Qt reads, in grey (or in colour with --colour), "
                 "turned upright as a photograph's orientation tag says. Without a block output below it opens the "
                 "window with the Image Block window on it.",
         .valueName = "FILE",
         .once = true},
        {.names = {"colour"},
         .help = "The lesson of --image in colour, as JPEG's colour files have it: Y = (299 R + 587 G + 114 B + 500) / "
                 "1000 as in grey, Cb = -0.168736 R - 0.331264 G + 0.5 B + 128 and Cr = 0.5 R - 0.418688 G - "
                 "0.081312 B + 128, rounded with halves up and kept within 0 to 255; Cb and Cr kept for every pixel "
                 "(4:4:4), shared by two pixels across (4:2:2) or by a 2x2 square (4:2:0) as their mean, halves up; "
                 "Y quantised with the luminance table, Cb and Cr with the chrominance one, both at --quality.",
         .valueName = "4:4:4|4:2:2|4:2:0",
         .once = true,
         .needs = "image",
         .check = RefusedUnless(ParseSampling, "not one of 4:4:4, 4:2:2 or 4:2:0")},
        {.names = {"channel"},
         .help = "The plane of --colour whose block --block names, in that plane's blocks, for the block's outputs "
                 "below: Y (if not given), Cb or Cr.",
         .valueName = "Y|Cb|Cr",
         .once = true,
         .needs = "colour",
         .check = RefusedUnless(ParseChannel, "not one of Y, Cb or Cr")},
        {.names = {"block"},
         .help = "The block of --image to study, in blocks from the top left (0,0 if not given).",
         .valueName = "COL,ROW",
         .once = true,
         .needs = "image",
         .check = RefusedUnless(options::ParseBlockPlace, "not two whole numbers COL,ROW from 0 up")},
        BlockOutput("block-samples",
                    "Without opening the window, write the block's 64 grey values (with --colour, its samples in the "
                    "plane of --channel) to standard output, eight lines of eight."),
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
                 "the original size, or a colour one with --colour (.png in any case); - writes it to standard output.",
         .valueName = "FILE",
         .needs = "image",
         .check = RefusedUnless(PngName, "not a PNG name: it must end in .png, or be - for standard output")},
        {.names = {"jpeg"},
         .help = "Without opening the window, write the JPEG file of the lesson's own levels at the quality's table, "
                 "written by libjpeg, into FILE (.jpg or .jpeg in any case); - writes it to standard output. With "
                 "--colour it is a colour file of Y, Cb and Cr at the sampling, with both tables.",
         .valueName = "FILE",
         .needs = "image",
         .check =
             RefusedUnless(JpegName, "not a JPEG name: it must end in .jpg or .jpeg, or be - for standard output")},
        BlockOutput("figures",
                    "Without opening the window, write the whole picture's psnr, nonzero levels, bytes and "
                    "bits-per-pixel of the --jpeg file, then libjpeg-bytes, the size of the file libjpeg's own DCT of "
                    "the pixels gives, to standard output, one a line. With --colour: psnr over R, G and B together, "
                    "psnr-y of Y alone, nonzero, bytes, bits-per-pixel, ratio-to-rgb (how many times smaller than "
                    "24-bit RGB the file is), bits-y, bits-cb and bits-cr (each component's bits in the scan), "
                    "share-y, share-cb and share-cr (the same in percent), then libjpeg-bytes."),
    };
}

void ImageBlockCommandLine::Take(const GivenOption& option, const GivenOptions&, Taken& taken)
{
    // Options without a value, such as zigzag, give an empty string here, which their branches
    // don't read.
    const std::string value = option.value.value_or(std::string());
    // A reference, so the assignments below change the run that the outputs are given, not a copy.
    PictureChoice& choice = run_->choice;
    if (option.name == "image") {
        choice.path = value;
        // Set nowhere else in these methods; it lets Picture tell a named picture from a choice
        // still at its defaults.
        given_ = true;
    } else if (option.name == "colour") {
        // Stored as an optional without dereferencing: a value means colour at that sampling, and
        // none means grey.
        choice.colour = ParseSampling(value);
    } else if (option.name == "channel") {
        // Dereferencing is valid only because the option's check ran the same parser on the same
        // text; an empty optional here would be undefined behaviour.
        choice.channel = *ParseChannel(value);
    } else if (option.name == "block") {
        // Counted in blocks, not pixels: "3,2" is column 3, row 2, whose top left sample is 24,16.
        // In a Cb plane at 4:2:0 that block covers picture pixels from 48,32, as each sample
        // stands for a 2x2 square.
        choice.block = *options::ParseBlockPlace(value);
    } else if (option.name == "quality") {
        // Not declared in Options above, yet taken here, so whoever passes it must have checked it
        // with ParseQuality's rules.
        choice.quality = *dct::ParseQuality(value);
    } else if (option.name == "block-samples") {
        // Outputs get run_ rather than the current choice, so they share the run with options
        // taken after them. They are appended in the order the options arrive.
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
        // The file name goes into the output itself, not into the choice, so each one appended
        // keeps its own destination.
        taken.outputs.push_back(CompressedOutput(run_, value));
    } else if (option.name == "jpeg") {
        taken.outputs.push_back(JpegOutput(run_, value));
    }
}

// Returns a copy, so later changes to the run don't reach the caller. The Study methods don't set
// given_, so a picture set through them alone still gives nothing here.
std::optional<PictureChoice> ImageBlockCommandLine::Picture() const
{
    if (!given_)
        return std::nullopt;
    return run_->choice;
}

std::shared_ptr<commands::WorksheetBlock> ImageBlockCommandLine::WorksheetPart() const
{
    return WorksheetBlockOf(run_);
}

void ImageBlockCommandLine::StudyInColour(std::string path, options::BlockPlace place, int quality,
                                          block::ChromaSampling colour)
{
    // Replaces the whole choice, so a channel taken earlier is reset to Y. The values follow the
    // member order of PictureChoice and must change with it.
    run_->choice = {std::move(path), place, quality, colour, block::Channel::Y};
}

void ImageBlockCommandLine::StudyGivenInColour(block::ColourImage picture, std::string name, options::BlockPlace place,
                                               int quality, block::ChromaSampling colour)
{
    run_->StudyGivenInColour(std::move(picture), std::move(name), place, quality, colour);
}

// Takes the quantisation steps themselves in place of a quality, so a table that no quality yields
// can be studied too.
void ImageBlockCommandLine::StudyGiven(block::GreyImage picture, std::string name, options::BlockPlace place,
                                       const block::StepTable& steps)
{
    run_->StudyGiven(std::move(picture), std::move(name), place, steps);
}

} // namespace lessons::image_block
