// The Image Block lesson's half of the command line: the picture, the block
// and the quality the window opens on, and the block's worksheets, the whole
// picture's figures, its rebuilt picture and libjpeg's file written without
// it.
#pragma once

#include "commands/lesson_command_line.h"
#include "commands/worksheet_block.h"
#include "lessons/image_block/cli/image_run.h"

#include <memory>
#include <optional>
#include <string>

namespace lessons::image_block {

class ImageBlockCommandLine : public commands::LessonCommandLine {
public:
    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;

    // Nothing without --image.
    std::optional<PictureChoice> Picture() const;
    // The chosen block as the worksheet's part, once a picture is chosen.
    std::shared_ptr<commands::WorksheetBlock> WorksheetPart() const;
    // A lesson file's picture, block and steps in place of --image, for a
    // worksheet written from the lesson.
    void StudyGiven(block::GreyImage picture, std::string name, options::BlockPlace place,
                    const block::StepTable& steps);
    // Or a lesson file's picture file in colour, read as --image reads it.
    void StudyInColour(std::string path, options::BlockPlace place, int quality, block::ChromaSampling colour);
    // Or a lesson file's other picture in colour, its colour pixels given.
    void StudyGivenInColour(block::ColourImage picture, std::string name, options::BlockPlace place, int quality,
                            block::ChromaSampling colour);

private:
    bool given_ = false;
    // The one reading of the picture that the lesson's outputs share.
    std::shared_ptr<ImageRun> run_ = std::make_shared<ImageRun>();
};

} // namespace lessons::image_block
