/*
 * Looks through the given options for one recorded under exactly this name, without dashes.
 */
#include "commands/given_option.h"

#include <algorithm>

namespace commands {

bool IsGiven(const GivenOptions& given, const std::string& name)
{
    return std::any_of(given.begin(), given.end(), [&name](const GivenOption& option) { return option.name == name; });
}

} // namespace commands
