// One option of the command line as the lesson that owns it registers it:
// its names and help, and the rules a command line that gives it must keep.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace commands {

struct OptionRule {
    // Without dashes; the help lists a one-letter name before the long one.
    std::vector<std::string> names{};
    std::string help{};
    // What the help calls the value; empty when the option takes none.
    std::string valueName{};
    // It sets one value, so a second would leave one of the two ignored.
    bool once = false;
    // Options it cannot be given with: they would set the same thing twice.
    std::vector<std::string> notWith{};
    // An option it makes sense only beside, or only without.
    std::string needs{};
    std::string notUsedWith{};
    // Why its value cannot be taken, or nothing when it can.
    std::optional<std::string> (*check)(const std::string& value) = nullptr;

    bool TakesValue() const { return !valueName.empty(); }
};

} // namespace commands
