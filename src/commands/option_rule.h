// One option of the command line as the lesson that owns it registers it:
// its names and help, and the rules a command line that gives it must keep.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace commands {

// Why a value cannot be taken, or nothing when it can.
using ValueCheck = std::function<std::optional<std::string>(const std::string& value)>;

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
    ValueCheck check{};
    // A bare argument whose name ends in this suffix, in any letter case, is
    // the option's value: how a desktop hands over a file opened with the
    // program. Empty for an option that is always named.
    std::string bareSuffix{};

    bool TakesValue() const { return !valueName.empty(); }
};

// A check that takes every value read takes, and refuses the rest for reason.
template <class Read>
ValueCheck RefusedUnless(Read read, std::string reason)
{
    return [read, reason = std::move(reason)](const std::string& value) -> std::optional<std::string> {
        if (read(value))
            return std::nullopt;
        return reason;
    };
}

} // namespace commands
