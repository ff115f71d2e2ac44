// A JPEG photograph decoded as a viewer decodes it, a few rows at a time,
// so that whoever takes the rows never holds more than the picture it
// makes of them.
#pragma once

#include <functional>
#include <span>

namespace jpeg {

// What the rows are: each width samples of components bytes (1 for grey, 3
// for red, green and blue).
struct RowsShape {
    int Width = 0;
    int Height = 0;
    int Components = 0;
};

// The picture libjpeg decodes with its defaults (the accurate integer
// inverse DCT, fancy upsampling), to RGB for a colour file and to its own
// samples for a grey one: start is told its shape, then take is handed its
// rows top to bottom, count rows from row top at a time. False for a file
// libjpeg cannot read, reads only with a warning (data cut short or
// corrupt), or whose colours are neither grey, YCbCr nor RGB: such a file is
// left to a reader that decides what it shows; the rows handed over then
// were for nothing. What start or take throws is thrown again here.
bool DecodeRows(std::span<const unsigned char> file, const std::function<void(const RowsShape&)>& start,
                const std::function<void(int top, const unsigned char* const* rows, int count)>& take);

} // namespace jpeg
