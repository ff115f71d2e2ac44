// One output of a command line run without a window, as the lesson that
// owns it makes it.
#pragma once

#include "commands/picture_work.h"
#include "dct/dct.h"
#include "options/option_values.h"
#include "options/start_state.h"

#include <array>
#include <optional>
#include <string>

namespace commands {

// What every output of one run has to work from.
struct RunInputs {
    const options::StartState& start;
    options::PlotSize plotSize;
    // As the window computes it, and rebuilt from what quantisation kept.
    const DctModel& exact;
    const DctModel& rebuilt;
    // The coefficient texts ComputeDCT writes, in label order.
    const std::array<std::string, dct::kBlockLength>& coefficientTexts;
    const PictureWork& pictures;
};

class Output {
public:
    virtual ~Output() = default;

    // Whether it draws, reads or writes a picture, which needs the program's
    // picture work set up.
    virtual bool NeedsPictures() const = 0;
    // Done for every output before any is written, so that a command line
    // the run cannot follow writes nothing: the sentence saying why, or
    // nothing. May throw FileError for a file it reads.
    virtual std::optional<std::string> Prepare(const RunInputs&) { return std::nullopt; }
    // The file's name byte for byte as given, "-" for standard output.
    virtual std::string Target() const = 0;
    // What goes there. May throw FileError or JpegError.
    virtual std::string Content(const RunInputs& inputs) = 0;
    // The line naming the columns of a table, without its newline, written
    // before it when --headers asks; empty for an output that is no table.
    virtual std::string Header(const RunInputs&) const { return {}; }
};

} // namespace commands
