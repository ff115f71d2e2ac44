// A grey picture handed over a band of rows at a time, top to bottom: a
// picture made band by band and written as it is made is never held whole.
#pragma once

#include <cstdint>
#include <functional>

namespace block {

// Takes the next count rows of the picture, each its width of bytes, one
// after another.
using GreyRowsTaker = std::function<void(const std::uint8_t* rows, int count)>;
// Hands every row of the picture, in order, to take.
using GreyRows = std::function<void(const GreyRowsTaker& take)>;

} // namespace block
