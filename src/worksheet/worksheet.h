// The lesson on screen as a page a student can work on: a title, the plot,
// and tables, each headed, with every number labelled by its row and column.
// The cells a student is to work out are answers: the questions variant
// leaves them empty and gives them on a last page for the teacher.
#pragma once

#include "block/block_lesson.h"
#include "block/block_types.h"
#include "dct/dct.h"
#include "dct/quantisation.h"

#include <optional>
#include <string>
#include <vector>

namespace worksheet {

struct Cell {
    std::string text;
    bool answer = false;
};

struct Table {
    std::string heading;
    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;
};

struct Worksheet {
    std::string title;
    // The plot of the row as the main window shows it.
    DctModel model;
    bool showAll = false;
    std::vector<Table> tables;
};

// The colour lesson's choice: the sampling as the lesson names it ("4:2:0")
// and the plane the block is of ("Cb").
struct ColourChoice {
    std::string sampling;
    std::string channel;
};

// The Image Block lesson's chosen block, when its window is on screen.
struct BlockPart {
    std::string pictureName;
    int col = 0;
    int row = 0;
    block::StepTable steps{};
    block::BlockLesson lesson;
    // Nothing for the grey lesson.
    std::optional<ColourChoice> colour = std::nullopt;
};

Worksheet MakeWorksheet(const DctModel& model, bool showAll, const dct::Quantisation& quantisation,
                        const std::optional<BlockPart>& block);

// Whether the table holds a cell to work out, and so returns among the answers.
bool HasAnswers(const Table& table);

} // namespace worksheet
