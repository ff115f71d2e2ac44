// A whole JPEG file in memory.
#pragma once

#include <vector>

namespace jpeg {

using JpegBytes = std::vector<unsigned char>;

} // namespace jpeg
