// A grey PNG file written a band of rows at a time, so that a picture made
// band by band is never held whole: the very bytes Qt's own writer gives of
// the whole picture.
#pragma once

#include "block/grey_rows.h"

#include <string>

namespace picture {

// The PNG file of a width x height picture whose rows rows hands over,
// height of them in all. Throws std::invalid_argument for a side below 1 or rows that do not
// add up to the picture, std::bad_alloc, and whatever rows throws.
std::string GreyPngOfRows(int width, int height, const block::GreyRows& rows);

} // namespace picture
