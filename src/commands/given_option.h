// The options of a command line as written, in their order, each with its
// value when it takes one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace commands {

struct GivenOption {
    std::string name;
    std::optional<std::string> value;
};

using GivenOptions = std::vector<GivenOption>;

bool IsGiven(const GivenOptions& given, const std::string& name);

} // namespace commands
