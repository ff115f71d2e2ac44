#pragma once

#include <functional>
#include <string>

// Runs action in a child process and gives back what it returned, or a note
// on how the child ended otherwise, so that a test outlives an action that
// kills its process.
std::string RunInChild(const std::function<std::string()>& action);

// The same in a child that, when the tests run as root, has first given up
// its privileges, since root may write where the user may not.
std::string RunUnprivileged(const std::function<std::string()>& action);
