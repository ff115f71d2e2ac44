/*
 * Turns one shared ImageRun into the texts and files a command line can ask for. Prepare opens the
 * run, or hands back a sentence refusing it, and Content then makes the bytes, so Content relies
 * on a Prepare that refused nothing. The block worksheets print from the block studied at opening,
 * while the others start passes over the whole picture and share the results the run keeps. Those
 * whole-picture outputs count themselves in when constructed, and on a grey picture out again in
 * Content, so they must all exist before the first Content runs.
 */
#include "lessons/image_block/cli/image_block_outputs.h"

#include "block/colour_figures_text.h"
#include "block/worksheet_text.h"
#include "export/file_read.h"
#include "options/picture_names.h"

#include <utility>

using commands::Output;
using commands::RunInputs;

namespace lessons::image_block {

namespace {

// Every output of the lesson reads the picture through Qt.
class ImageOutput : public Output {
public:
    ImageOutput(std::shared_ptr<ImageRun> run, std::string path) : run_(std::move(run)), path_(std::move(path)) {}
    bool NeedsPictures() const override { return true; }
    // The first output prepared does the reading; for later ones the run is already open and only
    // their own refusal is left to test. A picture file that cannot be read is not turned into a
    // refusal here: that exception goes on to the caller.
    std::optional<std::string> Prepare(const RunInputs& inputs) override
    {
        if (std::optional<std::string> refusal = OpenRefusal(*run_, inputs.pictures))
            return refusal;
        // Asked only after the run is open, because the overrides test the picture's width and
        // height, which are not known before.
        return Refusal();
    }
    std::string Target() const override { return path_; }

protected:
    ImageRun& Run() { return *run_; }
    // What this output, once the picture is read, cannot be made of it.
    virtual std::optional<std::string> Refusal() const { return std::nullopt; }
    std::optional<std::string> JpegRefusal(const std::string& option) const
    {
        return run_->FitsJpeg() ? std::nullopt : std::optional(TooLargeForJpegText(option, run_->Width(), run_->Height()));
    }
    // A file of the picture's own must never replace the picture.
    std::optional<std::string> SameFileRefusal(const std::string& option) const
    {
        // Standard output is exempt before any file is compared, since its name stands for no file
        // on disk.
        if (path_ == options::kStandardOutputName || !files::SameFile(path_, run_->choice.path))
            return std::nullopt;
        return SameFileText(option, path_);
    }

private:
    std::shared_ptr<ImageRun> run_;
    std::string path_;
};

// "x0<TAB>x1...": a grid's columns by their place along the row.
std::string NumberedColumns(const std::string& letter, int count)
{
    std::string line;
    for (int column = 0; column < count; ++column)
        line += (column == 0 ? "" : "\t") + letter + std::to_string(column);
    return line;
}

// Does not count itself in as a reader: it uses only the lesson made when the run opened, so it
// can be written before or after the grey pixels are released.
class BlockText : public ImageOutput {
public:
    BlockText(std::shared_ptr<ImageRun> run, std::string (*text)(const block::BlockLesson&), std::string header)
        : ImageOutput(std::move(run), std::string(options::kStandardOutputName)), text_(text), header_(std::move(header))
    {
    }
    std::string Content(const RunInputs&) override { return text_(Run().Block()); }
    std::string Header(const RunInputs&) const override { return header_; }

private:
    // A plain function pointer, so the lambdas passed in must capture nothing; what they print has
    // to come from the lesson alone.
    std::string (*text_)(const block::BlockLesson&);
    std::string header_;
};

class Figures : public ImageOutput {
public:
    explicit Figures(std::shared_ptr<ImageRun> run)
        : ImageOutput(std::move(run), std::string(options::kStandardOutputName))
    {
        // Counted here and not in Content, so that the run knows of later readers while an earlier
        // one finishes. With figures and a rebuilt picture both asked for, the count is 2: the
        // first Content lowers it to 1 and the pixels stay, the second to 0 and they go.
        Run().WillReadPicture();
    }
    std::string Content(const RunInputs&) override
    {
        // The three arguments may be evaluated in any order, which is harmless as the run makes
        // what each one lacks. All of them may need the pixels, so the text is finished before
        // this output counts itself out.
        std::string text = Run().InColour()
            ? block::ColourFiguresText(Run().ColourCompressed(), Run().Jpeg().size(), Run().LibjpegBytes())
            : block::FiguresText(Run().Compressed(), Run().Jpeg().size(), Run().LibjpegBytes());
        Run().DoneWithPicture();
        return text;
    }
    std::string Header(const RunInputs&) const override { return "figure\tvalue"; }

private:
    // The figures include the sizes of two JPEG files, so a picture too large for that format gets
    // no figures at all, rather than a table with gaps.
    std::optional<std::string> Refusal() const override { return JpegRefusal("--figures"); }
};

class RebuiltPicture : public ImageOutput {
public:
    RebuiltPicture(std::shared_ptr<ImageRun> run, std::string path) : ImageOutput(std::move(run), std::move(path))
    {
        Run().WillReadPicture();
    }
    std::string Content(const RunInputs& inputs) override
    {
        // Colour takes the rebuilt picture from the kept result, which the figures and the JPEG
        // file use too. It leaves without counting out, which changes nothing, because the run
        // releases pixels only for a grey picture.
        if (Run().InColour())
            return inputs.pictures.ColourPngFile(Run().ColourCompressed().Rebuilt);
        std::string file = Run().RebuiltPngFile(inputs.pictures);
        Run().DoneWithPicture();
        return file;
    }

private:
    std::optional<std::string> Refusal() const override { return SameFileRefusal("--compressed"); }
};

class JpegFile : public ImageOutput {
public:
    JpegFile(std::shared_ptr<ImageRun> run, std::string path) : ImageOutput(std::move(run), std::move(path))
    {
        Run().WillReadPicture();
    }
    std::string Content(const RunInputs&) override
    {
        // The reference outlives the release below: the bytes belong to the run's own kept file,
        // and only the grey pixels are given up.
        const jpeg::JpegBytes& file = Run().Jpeg();
        Run().DoneWithPicture();
        return {file.begin(), file.end()};
    }

private:
    std::optional<std::string> Refusal() const override
    {
        // A path that would overwrite the source is reported ahead of the size, so when both apply
        // the user reads about the path.
        if (auto refusal = SameFileRefusal("--jpeg"))
            return refusal;
        return JpegRefusal("--jpeg");
    }
};

} // namespace

std::shared_ptr<Output> BlockSamplesOutput(std::shared_ptr<ImageRun> run)
{
    return std::make_shared<BlockText>(std::move(run),
                                       [](const block::BlockLesson& block) { return block::BlockSamplesText(block.Samples); },
                                       NumberedColumns("x", dct::kBlockLength));
}

std::shared_ptr<Output> BlockCoefficientsOutput(std::shared_ptr<ImageRun> run)
{
    return std::make_shared<BlockText>(
        std::move(run), [](const block::BlockLesson& block) { return block::BlockCoefficientsText(block.Coefficients); },
                                       NumberedColumns("u", dct::kBlockLength));
}

std::shared_ptr<Output> BlockLevelsOutput(std::shared_ptr<ImageRun> run)
{
    return std::make_shared<BlockText>(std::move(run),
                                       [](const block::BlockLesson& block) { return block::BlockLevelsText(block.Levels); },
                                       NumberedColumns("u", dct::kBlockLength));
}

std::shared_ptr<Output> ZigZagOutput(std::shared_ptr<ImageRun> run)
{
    // The sequence is one row of the whole block, so its columns run to the number of cells and
    // not to the length of a side.
    return std::make_shared<BlockText>(std::move(run),
                                       [](const block::BlockLesson& block) { return block::ZigZagText(block.Sequence); },
                                       NumberedColumns("z", dct::kBlockCells));
}

std::shared_ptr<Output> FiguresOutput(std::shared_ptr<ImageRun> run)
{
    return std::make_shared<Figures>(std::move(run));
}

std::shared_ptr<Output> CompressedOutput(std::shared_ptr<ImageRun> run, std::string path)
{
    return std::make_shared<RebuiltPicture>(std::move(run), std::move(path));
}

std::shared_ptr<Output> JpegOutput(std::shared_ptr<ImageRun> run, std::string path)
{
    return std::make_shared<JpegFile>(std::move(run), std::move(path));
}

} // namespace lessons::image_block
