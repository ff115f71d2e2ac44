#include "jpeg/jpeg_session.h"

// A creation that fails half-way leaves libjpeg's memory manager either set
// up or still null, and destroying handles both; so does a zeroed structure.

CompressSession::CompressSession()
{
    Info.err = InstallErrorTrap(Trap);
    auto create = [this] { jpeg_create_compress(&Info); };
    try {
        Trapped(Trap, create);
    } catch (...) {
        jpeg_destroy_compress(&Info);
        throw;
    }
}

CompressSession::~CompressSession()
{
    jpeg_destroy_compress(&Info);
}

DecompressSession::DecompressSession()
{
    Info.err = InstallErrorTrap(Trap);
    auto create = [this] { jpeg_create_decompress(&Info); };
    try {
        Trapped(Trap, create);
    } catch (...) {
        jpeg_destroy_decompress(&Info);
        throw;
    }
}

DecompressSession::~DecompressSession()
{
    jpeg_destroy_decompress(&Info);
}
