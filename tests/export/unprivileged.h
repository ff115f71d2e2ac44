#pragma once

#include <functional>
#include <string>

// Runs action in a child process that, when the tests run as root, has first
// given up its privileges, since root may write where the user may not. Gives
// back what action returned, or a note on how the child ended otherwise.
std::string RunUnprivileged(const std::function<std::string()>& action);
