// A whole JPEG file in memory.
#pragma once

#include <vector>

using JpegBytes = std::vector<unsigned char>;
