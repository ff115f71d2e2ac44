/*
 * Works out the outputs for one block of one picture at one quality. The constructor reads the
 * picture, checks the block and studies it; Bytes then picks a stored block result or asks for a
 * whole-picture result, which is computed at first use and kept for later calls.
 */
#include "cli/image_run.h"

#include "block/block_grid.h"
#include "block/worksheet_text.h"
#include "dct/jpeg_quality.h"
#include "picture/grey_picture.h"

#include <stdexcept>
#include <string>

void CheckBlockInside(const GreyImage& image, BlockPlace block)
{
    const int across = BlocksAcross(image);
    const int down = BlocksDown(image);
    // Places count from zero: with 4 blocks across, col 3 is the last one and col 4 is refused.
    if (block.col < across && block.row < down)
        return;
    throw ImageRefusal(BlockOutside{block, across, down});
}

namespace {

// Checks before returning, so StudyBlock in the constructor is not reached for a block that is
// refused.
GreyImage ReadInside(const std::string& path, BlockPlace block)
{
    GreyImage image = ReadGreyImage(path);
    CheckBlockInside(image, block);
    return image;
}

} // namespace

ImageRun::ImageRun(const std::string& path, BlockPlace block, int quality)
    : image_(ReadInside(path, block)), steps_(ScaledLuminanceTable(quality)),
      lesson_(StudyBlock(image_, block.col, block.row, steps_))
{
}

const ImageResult& ImageRun::Compressed()
{
    if (!compressed_)
        compressed_ = CompressImage(image_, steps_);
    return *compressed_;
}

const JpegBytes& ImageRun::Jpeg()
{
    if (!jpeg_)
        jpeg_ = EncodeBaseline(image_, steps_);
    return *jpeg_;
}

std::string ImageRun::Bytes(HeadlessOutput::Kind kind)
{
    using Kind = HeadlessOutput::Kind;
    switch (kind) {
    case Kind::BlockSamples:
        return BlockSamplesText(lesson_.Samples);
    case Kind::BlockCoefficients:
        return BlockCoefficientsText(lesson_.Coefficients);
    case Kind::BlockLevels:
        return BlockLevelsText(lesson_.Levels);
    case Kind::ZigZag:
        return ZigZagText(lesson_.Sequence);
    case Kind::Figures:
        return FiguresText(Compressed(), Jpeg().size());
    case Kind::Compressed:
        return GreyPngBytes(Compressed().Rebuilt);
    case Kind::Jpeg:
        // Both calls return the one stored result, so the two iterators belong to the same bytes.
        return {Jpeg().begin(), Jpeg().end()};
    case Kind::Print:
    case Kind::CoefficientTexts:
    case Kind::Plot:
    case Kind::DftTexts:
    case Kind::CompactionTexts:
        break;
    }
    throw std::logic_error("not an output of the block lesson");
}
