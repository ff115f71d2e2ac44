#include "jpeg/jpeg_session.h"

namespace jpeg {

// A creation that fails half-way leaves libjpeg's memory manager either set
// up or still null, and destroying handles both; so does a zeroed structure.

CompressSession::CompressSession()
{
    Info.err = InstallErrorTrap(Trap);
    // No destructor runs for a constructor that throws: a failed creation is
    // undone on the way out instead.
    struct UndoUnlessCreated {
        jpeg_compress_struct& info;
        bool created = false;
        ~UndoUnlessCreated()
        {
            if (!created)
                jpeg_destroy_compress(&info);
        }
    } undo{Info};
    auto create = [this] { jpeg_create_compress(&Info); };
    Trapped(Trap, create);
    undo.created = true;
}

CompressSession::~CompressSession()
{
    jpeg_destroy_compress(&Info);
}

DecompressSession::DecompressSession()
{
    Info.err = InstallErrorTrap(Trap);
    // No destructor runs for a constructor that throws: a failed creation is
    // undone on the way out instead.
    struct UndoUnlessCreated {
        jpeg_decompress_struct& info;
        bool created = false;
        ~UndoUnlessCreated()
        {
            if (!created)
                jpeg_destroy_decompress(&info);
        }
    } undo{Info};
    auto create = [this] { jpeg_create_decompress(&Info); };
    Trapped(Trap, create);
    undo.created = true;
}

DecompressSession::~DecompressSession()
{
    jpeg_destroy_decompress(&Info);
}

} // namespace jpeg
