/*
 * Finds a field by name; a node that is no object gives null.
 */
#include "lesson_file/node.h"

namespace lesson_file {

const Node* Node::Field(const std::string& name) const
{
    const auto* fields = std::get_if<NodeFields>(&value);
    if (!fields)
        return nullptr;
    const Node* found = nullptr;
    // Runs to the end so that the last duplicate wins.
    for (const auto& [key, field] : *fields) {
        if (key == name)
            found = &field;
    }
    return found;
}

} // namespace lesson_file
