/*
 * Presents the shared run as the worksheet's block: Prepare opens it, and Part then copies out the
 * name, place, steps and lesson.
 */
#include "lessons/image_block/cli/worksheet_block_part.h"

#include "block/chroma_subsampling.h"
#include "block/colour_planes.h"
#include "worksheet/worksheet.h"

#include <utility>

namespace lessons::image_block {

namespace {

class RunBlock : public commands::WorksheetBlock {
public:
    explicit RunBlock(std::shared_ptr<ImageRun> run) : run_(std::move(run)) {}
    // True as soon as a path is chosen, before anything is read, so it does not mean that Part may
    // be called: Part reads the lesson, which exists only after a successful Prepare or for a
    // picture given directly.
    bool Studied() const override { return run_->Chosen(); }
    std::optional<std::string> Prepare(const commands::PictureWork& pictures) override
    {
        return OpenRefusal(*run_, pictures);
    }
    worksheet::BlockPart Part() const override
    {
        worksheet::BlockPart part{run_->PictureName(), run_->choice.block.col, run_->choice.block.row,
                                  run_->BlockSteps(), run_->Block()};
        // Left unset for a grey picture, so the part names a sampling and a plane only in colour.
        if (const std::optional<block::ChromaSampling> sampling = run_->choice.colour)
            part.colour = worksheet::ColourChoice{std::string(block::ChromaSamplingName(*sampling)),
                                                  std::string(block::ChannelName(run_->choice.channel))};
        return part;
    }

private:
    std::shared_ptr<ImageRun> run_;
};

} // namespace

std::shared_ptr<commands::WorksheetBlock> WorksheetBlockOf(std::shared_ptr<ImageRun> run)
{
    return std::make_shared<RunBlock>(std::move(run));
}

} // namespace lessons::image_block
