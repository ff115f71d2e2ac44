// What libjpeg reports when it gives up, as a C++ exception.
#pragma once

#include <stdexcept>

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
