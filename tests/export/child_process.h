#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// The user and group that RunUnprivileged acts as when the tests run as root.
inline constexpr uid_t kNobodyUser = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

// Runs action in a child process and gives back what it returned, or a note
// on how the child ended otherwise, so that a test outlives an action that
// kills its process.
std::string RunInChild(const std::function<std::string()>& action);

// The same in a child that, when the tests run as root, has first given up
// its privileges, since root may write where the user may not. The child is
// then a member of its own group and of groups alone.
std::string RunUnprivileged(const std::function<std::string()>& action, const std::vector<gid_t>& groups = {});
