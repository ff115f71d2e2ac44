/*
 * Holds one picture, studies one block of it and works out whole-picture results on demand for the
 * outputs sharing it. Opening, or being given a picture, fills in the pixels, the tables and last
 * the lesson, whose presence marks the run as open; the result methods rely on that. Grey and
 * colour keep separate pixels, tables and results, and whether a colour sampling was chosen
 * decides which set is used. Results are kept after their first use, except libjpeg's size, which
 * is encoded anew at each call. Once the last counted reader is done the grey pixels are gone, so
 * anything needing them must run earlier.
 */
#include "lessons/image_block/cli/image_run.h"

#include "block/block_grid.h"
#include "dct/jpeg_quality.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_lesson.h"
#include "jpeg/jpeg_levels.h"

#include <string>
#include <vector>
#include <utility>

using commands::PictureWork;

namespace lessons::image_block {

// Places count from 0, so a picture of 3 by 2 blocks accepts column 2, row 1 and refuses column 3
// or row 2.
void CheckBlockInside(const block::GreyImage& image, options::BlockPlace block)
{
    const int across = block::BlocksAcross(image);
    const int down = block::BlocksDown(image);
    if (block.col < across && block.row < down)
        return;
    throw ImageRefusal(BlockOutside{block, across, down});
}

// For block 5,0 of a picture with 4 by 3 blocks the end reads "which has 4x3 blocks (columns 0 to
// 3, rows 0 to 2)". A plane is named only when the refusal carries one, as colour refusals do,
// because the limits are then that plane's.
std::string BlockOutsideText(const BlockOutside& refusal)
{
    const auto number = [](int value) { return std::to_string(value); };
    const std::string place =
        refusal.plane ? "the " + std::string(block::ChannelName(*refusal.plane)) + " plane" : std::string("the picture");
    return "--block '" + number(refusal.block.col) + "," + number(refusal.block.row) +
           "': outside " + place + ", which has " + number(refusal.across) + "x" + number(refusal.down) +
           " blocks (columns 0 to " + number(refusal.across - 1) + ", rows 0 to " + number(refusal.down - 1) + ")";
}

std::string TooLargeForJpegText(const std::string& option, int width, int height)
{
    return option + ": the picture is " + std::to_string(width) + "x" + std::to_string(height) +
           " pixels, and a JPEG file holds at most " + std::to_string(jpeg::kJpegLargestSide) + " a side";
}

std::string TooLargeForJpegText(const std::string& option, const block::GreyImage& picture)
{
    return TooLargeForJpegText(option, picture.Width, picture.Height);
}

std::string SameFileText(const std::string& option, const std::string& path)
{
    return option + " '" + path + "': the same file as --image, which it would replace";
}

namespace {

// "a/b.png" gives "b.png", a path without a slash is returned whole, and one ending in a slash
// gives an empty name.
std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void ImageRun::Open(const PictureWork& pictures)
{
    // Also true for a picture given directly, so preparing an output never tries to read a path in
    // its place. The lesson is assigned last on both routes, so a read or a check that throws
    // leaves the run unopened.
    if (lesson_)
        return;
    name_ = FileNameOf(choice.path);
    // Called for its effect alone: the threads start here, and the reference is not needed yet.
    Workers();
    if (InColour()) {
        OpenColour(pictures);
        return;
    }
    image_ = pictures.ReadGreyPicture(choice.path);
    CheckBlockInside(image_, choice.block);
    steps_ = dct::ScaledLuminanceTable(choice.quality);
    lesson_ = block::StudyBlock(image_, choice.block.col, choice.block.row, steps_);
}

// The path stays empty and the chosen quality is left as it was, so for a given picture the steps
// have to be asked of BlockSteps and not worked out from the quality.
void ImageRun::StudyGiven(block::GreyImage picture, std::string name, options::BlockPlace place,
                          const block::StepTable& steps)
{
    image_ = std::move(picture);
    name_ = std::move(name);
    choice.block = place;
    steps_ = steps;
    CheckBlockInside(image_, place);
    lesson_ = block::StudyBlock(image_, place.col, place.row, steps_);
}

const block::StepTable& ImageRun::BlockSteps() const
{
    return InColour() ? block::StepsOf(tables_, choice.channel) : steps_;
}

void ImageRun::StudyGivenInColour(block::ColourImage picture, std::string name, options::BlockPlace place,
                                  int quality, block::ChromaSampling sampling)
{
    colourImage_ = std::move(picture);
    name_ = std::move(name);
    choice.block = place;
    choice.quality = quality;
    // Has to be set before StudyColour, which reads the sampling without testing it; from here on
    // InColour answers true as well.
    choice.colour = sampling;
    choice.channel = block::Channel::Y;
    StudyColour();
}

void ImageRun::OpenColour(const PictureWork& pictures)
{
    colourImage_ = pictures.ReadColourPicture(choice.path);
    StudyColour();
}

void ImageRun::StudyColour()
{
    // The planes come first because the block's limits are those of the chosen plane. If Y has 8
    // by 8 blocks and Cb, halved both ways, 4 by 4, block 5,5 is accepted for Y and refused for
    // Cb.
    planes_ = block::MakePlanes(colourImage_, *choice.colour);
    const block::ColourPlane& plane = planes_->Of(choice.channel);
    const int across = block::PlaneBlocksAcross(plane);
    const int down = block::PlaneBlocksDown(plane);
    if (choice.block.col >= across || choice.block.row >= down)
        throw ImageRefusal(BlockOutside{choice.block, across, down, choice.channel});
    tables_ = block::ScaledColourTables(choice.quality);
    lesson_ = block::StudyColourBlock(*planes_, choice.channel, choice.block.col, choice.block.row, tables_);
}

block::RowWorkers& ImageRun::Workers()
{
    if (!workers_)
        workers_.emplace();
    return *workers_;
}

int ImageRun::Width() const
{
    return InColour() ? colourImage_.Width : image_.Width;
}

int ImageRun::Height() const
{
    return InColour() ? colourImage_.Height : image_.Height;
}

const block::ColourResult& ImageRun::ColourCompressed()
{
    if (!colourCompressed_) {
        block::ImagePassControl control;
        // Jpeg encodes the file from these levels, so one pass serves the figures, the rebuilt
        // picture and the file.
        control.KeepLevels = true;
        control.Sharing.Workers = &Workers();
        colourCompressed_ = block::CompressColour(colourImage_, *planes_, tables_, control);
    }
    return *colourCompressed_;
}

const block::ImageResult& ImageRun::Compressed()
{
    if (!compressed_) {
        // No levels: the file of them works them out again band by band,
        // rather than hold four bytes a pixel of them.
        block::ImagePassControl control;
        control.KeepRebuilt = false;
        control.Sharing.Workers = &Workers();
        compressed_ = block::CompressImage(image_, steps_, control);
    }
    return *compressed_;
}

// Runs a pass even when the figures are already known, since Compressed keeps no rebuilt rows. The
// PNG writer supplies the taker, and the pass hands it rows as they are made.
std::string ImageRun::RebuiltPngFile(const PictureWork& pictures)
{
    std::optional<block::ImageResult> result;
    std::string file = pictures.GreyPngFile(Width(), Height(), [&](const block::GreyRowsTaker& take) {
        block::ImagePassControl control;
        control.KeepRebuilt = false;
        control.RebuiltRows = take;
        control.Sharing.Workers = &Workers();
        result = block::CompressImage(image_, steps_, control);
    });
    // Taken over only after the file is complete, so an exception on the way leaves no result
    // behind. Figures asked for later then need no second pass.
    if (!compressed_)
        compressed_ = std::move(result);
    return file;
}

void ImageRun::DoneWithPicture()
{
    // Swapping with an empty vector frees the memory, where clear would keep its capacity. Width
    // and height are separate fields and stay valid for later messages.
    if (--readers_ == 0 && !InColour())
        std::vector<std::uint8_t>().swap(image_.Pixels);
}

const jpeg::JpegBytes& ImageRun::Jpeg()
{
    // Colour fills the file here, so the next test passes it by and only a grey picture reaches
    // the grey encoder.
    if (!jpeg_ && InColour())
        jpeg_ = jpeg::EncodeColourLevels(ColourCompressed().Levels, *choice.colour, Width(), Height(), tables_);
    if (!jpeg_)
        jpeg_ = jpeg::EncodeLesson(image_, steps_, {.Workers = &Workers()});
    return *jpeg_;
}

bool ImageRun::FitsJpeg() const
{
    return jpeg::FitsJpeg(Width(), Height());
}

std::size_t ImageRun::LibjpegBytes() const
{
    if (InColour())
        return jpeg::EncodeColourBaseline(colourImage_, *choice.colour, tables_).size();
    return jpeg::EncodeBaseline(image_, steps_).size();
}

// Only a block outside the picture becomes text; other exceptions pass through unchanged.
std::optional<std::string> OpenRefusal(ImageRun& run, const PictureWork& pictures)
{
    try {
        run.Open(pictures);
    } catch (const ImageRefusal& refusal) {
        return BlockOutsideText(refusal.Refusal());
    }
    return std::nullopt;
}

} // namespace lessons::image_block
