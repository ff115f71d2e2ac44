// The block lesson's work for a command line: one picture, one block of it,
// one quality, shared by every output of the lesson.
#pragma once

#include "block/block_lesson.h"
#include "block/chroma_subsampling.h"
#include "block/colour_pass.h"
#include "block/colour_planes.h"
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

// A --block that the picture does not have, and the blocks it does have:
// the picture's, or in colour those of the plane of --channel.
struct BlockOutside {
    options::BlockPlace block;
    int across = 0;
    int down = 0;
    std::optional<block::Channel> plane = std::nullopt;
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

// "--block 'C,R': outside the picture, which has ...", or "outside the Cb
// plane, which has ...".
std::string BlockOutsideText(const BlockOutside& refusal);
// "<option>: the picture is WxH pixels, ...": more than a JPEG file holds.
std::string TooLargeForJpegText(const std::string& option, int width, int height);
std::string TooLargeForJpegText(const std::string& option, const block::GreyImage& picture);
// "<option> '<path>': the same file as --image, ...".
std::string SameFileText(const std::string& option, const std::string& path);

// What --image, --block, --quality, --colour and --channel chose.
struct PictureChoice {
    // Byte for byte as given.
    std::string path;
    options::BlockPlace block;
    int quality = options::kDefaultQuality;
    // Nothing for the grey lesson.
    std::optional<block::ChromaSampling> colour;
    block::Channel channel = block::Channel::Y;
};

class ImageRun {
public:
    // Filled in as the command line is taken, option by option.
    PictureChoice choice;

    // Reads the picture, once, before anything is written. Throws FileError
    // when it cannot be read and ImageRefusal for a block outside it.
    void Open(const commands::PictureWork& pictures);
    // Instead of --image, a grey picture already read (a lesson file's), its
    // block inside it, through steps; name is what its window's title says.
    void StudyGiven(block::GreyImage picture, std::string name, options::BlockPlace place,
                    const block::StepTable& steps);
    // The same in colour at sampling: the colour pixels already read, the
    // block that of the Y plane, at the quality's tables.
    void StudyGivenInColour(block::ColourImage picture, std::string name, options::BlockPlace place, int quality,
                            block::ChromaSampling sampling);
    // Whether --image or StudyGiven chose a picture.
    bool Chosen() const { return !choice.path.empty() || lesson_.has_value(); }

    // After Open. Each whole-picture result is worked out once, at its first
    // use: the grey ones without --colour, the colour ones with it.
    const block::BlockLesson& Block() const { return *lesson_; }
    // The steps the block was quantised by: in colour, its plane's table.
    const block::StepTable& BlockSteps() const;
    // The picture's file name without its folder, as the window's title
    // names it.
    const std::string& PictureName() const { return name_; }
    bool InColour() const { return choice.colour.has_value(); }
    int Width() const;
    int Height() const;
    // Whether a JPEG file can hold the picture at all.
    bool FitsJpeg() const;
    // The grey result keeps no rebuilt picture: its file is written as the
    // pass makes its rows.
    const block::ImageResult& Compressed();
    // The PNG file of the rebuilt grey picture, written band by band as a
    // pass makes it, so that the whole rebuilt picture is never held beside
    // the picture; its figures are the result's if none was made before.
    std::string RebuiltPngFile(const commands::PictureWork& pictures);
    const block::ColourResult& ColourCompressed();
    // Each output that works on the whole grey picture after Open counts
    // itself in when it is made, and out once it has what it needs of the
    // picture: after the last one, the picture's pixels give their room
    // back, so that a picture of the result is not written beside them.
    void WillReadPicture() { ++readers_; }
    void DoneWithPicture();
    // The file of the lesson's own levels, and the size of the one libjpeg's
    // own DCT of the pixels gives.
    const jpeg::JpegBytes& Jpeg();
    std::size_t LibjpegBytes() const;

private:
    void OpenColour(const commands::PictureWork& pictures);
    // The planes, tables and block of the colour pixels read.
    void StudyColour();
    block::RowWorkers& Workers();

    block::GreyImage image_;
    std::string name_;
    block::StepTable steps_{};
    block::ColourImage colourImage_;
    std::optional<block::ColourPlanes> planes_;
    block::ColourTables tables_;
    std::optional<block::BlockLesson> lesson_;
    std::optional<block::ImageResult> compressed_;
    std::optional<block::ColourResult> colourCompressed_;
    std::optional<jpeg::JpegBytes> jpeg_;
    int readers_ = 0;
    // Threads for the whole-picture work, started before the picture is
    // read so that they wait ready by the time it is: starting them takes
    // longer than the pass of a small picture.
    std::optional<block::RowWorkers> workers_;
};

// Opens run, a block outside its picture given as the sentence saying so.
// Throws FileError.
std::optional<std::string> OpenRefusal(ImageRun& run, const commands::PictureWork& pictures);

} // namespace lessons::image_block
