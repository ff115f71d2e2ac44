#include "lessons/image_block/cli/image_run.h"

#include "block/block_grid.h"
#include "dct/jpeg_quality.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_levels.h"

#include <string>

using commands::PictureWork;

namespace lessons::image_block {

void CheckBlockInside(const block::GreyImage& image, options::BlockPlace block)
{
    const int across = block::BlocksAcross(image);
    const int down = block::BlocksDown(image);
    if (block.col < across && block.row < down)
        return;
    throw ImageRefusal(BlockOutside{block, across, down});
}

std::string BlockOutsideText(const BlockOutside& refusal)
{
    const auto number = [](int value) { return std::to_string(value); };
    return "--block '" + number(refusal.block.col) + "," + number(refusal.block.row) +
           "': outside the picture, which has " + number(refusal.across) + "x" + number(refusal.down) +
           " blocks (columns 0 to " + number(refusal.across - 1) + ", rows 0 to " + number(refusal.down - 1) + ")";
}

std::string TooLargeForJpegText(const std::string& option, const block::GreyImage& picture)
{
    return option + ": the picture is " + std::to_string(picture.Width) + "x" + std::to_string(picture.Height) +
           " pixels, and a JPEG file holds at most " + std::to_string(jpeg::kJpegLargestSide) + " a side";
}

std::string SameFileText(const std::string& option, const std::string& path)
{
    return option + " '" + path + "': the same file as --image, which it would replace";
}

void ImageRun::Open(const PictureWork& pictures)
{
    if (lesson_)
        return;
    image_ = pictures.ReadGreyPicture(choice.path);
    CheckBlockInside(image_, choice.block);
    steps_ = dct::ScaledLuminanceTable(choice.quality);
    lesson_ = block::StudyBlock(image_, choice.block.col, choice.block.row, steps_);
}

const block::ImageResult& ImageRun::Compressed()
{
    if (!compressed_) {
        // With its levels, so the file of them takes no second pass.
        block::ImagePassControl control;
        control.KeepLevels = true;
        compressed_ = block::CompressImage(image_, steps_, control);
    }
    return *compressed_;
}

const jpeg::JpegBytes& ImageRun::Jpeg()
{
    if (!jpeg_)
        jpeg_ = jpeg::EncodeLevels(Compressed().Levels, image_.Width, image_.Height, steps_);
    return *jpeg_;
}

bool ImageRun::FitsJpeg() const
{
    return jpeg::FitsJpeg(image_.Width, image_.Height);
}

std::size_t ImageRun::LibjpegBytes() const
{
    return jpeg::EncodeBaseline(image_, steps_).size();
}

} // namespace lessons::image_block
