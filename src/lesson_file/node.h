// A JSON document as a plain tree, so that what a lesson file holds is read
// and checked without the toolkit that parses the text.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lesson_file {

struct Node;

using NodeList = std::vector<Node>;
// In the order written; a name given twice keeps its last value, as JSON
// readers do.
using NodeFields = std::vector<std::pair<std::string, Node>>;

struct Node {
    // Null, true or false, a number, UTF-8 text, a list, an object.
    std::variant<std::nullptr_t, bool, double, std::string, NodeList, NodeFields> value = nullptr;

    const Node* Field(const std::string& name) const;
};

} // namespace lesson_file
