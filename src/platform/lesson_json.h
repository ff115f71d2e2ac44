// A lesson file's text read and written by Qt's own JSON reader and writer,
// as the plain tree the lesson's rules are checked on.
#pragma once

#include "lesson_file/node.h"

#include <optional>
#include <string>

namespace platform {

struct JsonReading {
    std::optional<lesson_file::Node> document;
    // Qt's reason and the byte it stopped at, when the text is no JSON.
    std::string fault;
};

JsonReading ReadJson(const std::string& text);

// Indented, as a teacher may read or mend it in any text editor.
std::string JsonText(const lesson_file::Node& document);

} // namespace platform
