// The entropy-coded part of a JPEG file, measured without libjpeg.
#pragma once

#include <cstddef>
#include <span>

namespace jpeg {

// The bytes between the end of the SOS segment and the EOI marker, each
// stuffed 0x00 after an 0xFF left out: what the Huffman codes themselves
// take, with the last byte padded. Throws JpegError for a file with no scan,
// a segment running past the end, or a marker other than EOI after the scan
// (restart markers, a second scan).
std::size_t ScanLength(std::span<const unsigned char> file);

} // namespace jpeg
