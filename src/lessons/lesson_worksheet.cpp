/*
 * Gathers what the lessons show into a worksheet and writes it to a file. The row and its
 * quantisation come from the state, and the block from the Image Block window. Gathering and
 * writing are separate steps, joined only by the Worksheet value.
 */
#include "lessons/lesson_worksheet.h"

#include "block/chroma_subsampling.h"
#include "block/colour_planes.h"
#include "export/file_replace.h"
#include "lessons/common/lesson_state.h"
#include "lessons/image_block/image_block_lesson.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/lesson_list.h"
#include "options/picture_names.h"
#include "picture/worksheet_pdf.h"
#include "worksheet/worksheet_html.h"

namespace lessons {

worksheet::Worksheet WorksheetOnScreen(const LessonList& lessons, const LessonState& state)
{
    std::optional<worksheet::BlockPart> block;
    // MadeWindow is used rather than Window because it makes nothing: asking for a worksheet must
    // not create a lesson window.
    const auto* window =
        static_cast<const image_block::ImageBlockWindow*>(lessons.MadeWindow(image_block::ImageBlockLesson().key));
    // A window that was made and then closed still exists but is hidden, and adds no block.
    if (window && window->isVisible()) {
        // In colour the block studied is the chosen channel's, in its plane's blocks.
        block = worksheet::BlockPart{window->PictureName().toStdString(), window->ChannelCol(), window->ChannelRow(),
                                     window->ShownSteps(), window->Lesson()};
        if (const std::optional<block::ChromaSampling>& colour = window->Colour())
            block->colour = worksheet::ColourChoice{std::string(block::ChromaSamplingName(*colour)),
                                                    std::string(block::ChannelName(window->ChosenChannel()))};
    }
    return worksheet::MakeWorksheet(state.Model(), state.ShowAll(), state.RowQuantisation(), block);
}

void ExportWorksheet(const std::string& path, const worksheet::Worksheet& sheet, bool questions)
{
    // The whole content is built before ReplaceFileContent is called, so a failure in building it
    // leaves an existing file untouched.
    files::ReplaceFileContent(path, options::HasSuffix(path, ".html") ? worksheet::WorksheetHtml(sheet, questions)
                                                                      : picture::WorksheetPdfBytes(sheet, questions));
}

} // namespace lessons
