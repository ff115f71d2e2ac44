// The block lesson's work for a command line: one picture, one block of it,
// one quality, shared by every output of the lesson.
#pragma once

#include "block/block_lesson.h"
#include "block/grey_image.h"
#include "block/image_pass.h"
#include "commands/picture_work.h"
#include "jpeg/jpeg_bytes.h"
#include "options/option_values.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>

namespace lessons::image_block {

// A --block that the picture does not have, and the blocks it does have.
struct BlockOutside {
    options::BlockPlace block;
    int across = 0;
    int down = 0;
};

class ImageRefusal : public std::exception {
public:
    explicit ImageRefusal(BlockOutside refusal) : refusal_(refusal) {}

    const BlockOutside& Refusal() const { return refusal_; }
    // A tag for logs; what the user reads is made from Refusal().
    const char* what() const noexcept override { return "block outside the picture"; }

private:
    BlockOutside refusal_;
};

// Throws ImageRefusal unless the picture has that block.
void CheckBlockInside(const block::GreyImage& image, options::BlockPlace block);

// "--block 'C,R': outside the picture, which has ...".
std::string BlockOutsideText(const BlockOutside& refusal);
// "<option>: the picture is WxH pixels, ...": more than a JPEG file holds.
std::string TooLargeForJpegText(const std::string& option, const block::GreyImage& picture);
// "<option> '<path>': the same file as --image, ...".
std::string SameFileText(const std::string& option, const std::string& path);

// What --image, --block and --quality chose.
struct PictureChoice {
    // Byte for byte as given.
    std::string path;
    options::BlockPlace block;
    int quality = options::kDefaultQuality;
};

class ImageRun {
public:
    // Filled in as the command line is taken, option by option.
    PictureChoice choice;

    // Reads the picture, once, before anything is written. Throws FileError
    // when it cannot be read and ImageRefusal for a block outside it.
    void Open(const commands::PictureWork& pictures);

    // After Open. Each whole-picture result is worked out once, at its first
    // use.
    const block::BlockLesson& Block() const { return *lesson_; }
    const block::GreyImage& Picture() const { return image_; }
    // Whether a JPEG file can hold the picture at all.
    bool FitsJpeg() const;
    const block::ImageResult& Compressed();
    // The file of the lesson's own levels, and the size of the one libjpeg's
    // own DCT of the pixels gives.
    const jpeg::JpegBytes& Jpeg();
    std::size_t LibjpegBytes() const;

private:
    block::GreyImage image_;
    block::StepTable steps_{};
    std::optional<block::BlockLesson> lesson_;
    std::optional<block::ImageResult> compressed_;
    std::optional<jpeg::JpegBytes> jpeg_;
};

} // namespace lessons::image_block
