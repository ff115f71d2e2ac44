// The block lesson's outputs of a command line: one picture, one block of
// it, one quality.
#pragma once

#include "block/block_lesson.h"
#include "block/grey_image.h"
#include "block/image_pass.h"
#include "cli/command_line.h"
#include "jpeg/jpeg_encode.h"

#include <optional>
#include <exception>
#include <string>

// A --block that the picture does not have, and the blocks it does have.
struct BlockOutside {
    BlockPlace block;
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
void CheckBlockInside(const GreyImage& image, BlockPlace block);

class ImageRun {
public:
    // Reads the picture before anything is written. Throws FileError when it
    // cannot be read and ImageRefusal for a block outside it.
    ImageRun(const std::string& path, BlockPlace block, int quality);

    // The bytes of one block output; each whole-picture result is worked out
    // once, at its first use.
    std::string Bytes(HeadlessOutput::Kind kind);

private:
    const ImageResult& Compressed();
    const JpegBytes& Jpeg();

    GreyImage image_;
    StepTable steps_;
    BlockLesson lesson_;
    std::optional<ImageResult> compressed_;
    std::optional<JpegBytes> jpeg_;
};
