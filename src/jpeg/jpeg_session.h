// One libjpeg compressor or decompressor with its error trap, destroyed with
// the object whatever happened to it. Neither moves: libjpeg keeps a pointer
// to the trap.
#pragma once

#include "jpeg/jpeg_trap.h"

namespace jpeg {

class CompressSession {
public:
    CompressSession();
    ~CompressSession();
    CompressSession(const CompressSession&) = delete;
    CompressSession& operator=(const CompressSession&) = delete;

    jpeg_compress_struct Info{};
    JpegErrorTrap Trap{};
};

class DecompressSession {
public:
    DecompressSession();
    ~DecompressSession();
    DecompressSession(const DecompressSession&) = delete;
    DecompressSession& operator=(const DecompressSession&) = delete;

    jpeg_decompress_struct Info{};
    JpegErrorTrap Trap{};
};

} // namespace jpeg
