#pragma once

#include <string>

// Makes a character device node at path, open to every user, so that a test
// writes a null (1, 3) or full (1, 7) device of its own and never the
// machine's /dev/null or /dev/full. False where that cannot be done: not
// root, or a folder on a file system mounted without devices.
bool MakeCharacterDevice(const std::string& path, unsigned major, unsigned minor);

inline constexpr unsigned kMemoryDevices = 1;
inline constexpr unsigned kNullDevice = 3;
inline constexpr unsigned kFullDevice = 7;
