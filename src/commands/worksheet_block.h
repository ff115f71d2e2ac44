// The Image Block lesson's part of a worksheet the command line writes, as
// Export Worksheet… adds it while that lesson's window is open: its chosen
// block. The row's worksheet asks for it; the block lesson answers.
#pragma once

#include "commands/picture_work.h"
#include "worksheet/worksheet.h"

#include <optional>
#include <string>

namespace commands {

class WorksheetBlock {
public:
    virtual ~WorksheetBlock() = default;

    // Whether the command line studies a picture at all, which only Qt reads.
    virtual bool Studied() const = 0;
    // Reads the picture before anything is written, as Output::Prepare: the
    // sentence saying why its block cannot be studied, or nothing. Throws
    // FileError when it cannot be read.
    virtual std::optional<std::string> Prepare(const PictureWork& pictures) = 0;
    // After Prepare.
    virtual worksheet::BlockPart Part() const = 0;
};

} // namespace commands
