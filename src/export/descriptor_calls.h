// The calls on an open descriptor that decide whether the bytes written
// reached the disk: the one place where a failing disk shows itself after
// every write has succeeded. The writer makes them through this table, so
// that a test can have them fail as a disk would, with no other program.
#pragma once

#include <unistd.h>

namespace files {

struct DescriptorCalls {
    int (*sync)(int fd) = ::fsync;
    // Releases fd whatever it returns, as close does.
    int (*close)(int fd) = ::close;
};

// The system's own.
inline constexpr DescriptorCalls kSystemCalls{};

} // namespace files
