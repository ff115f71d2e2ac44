#include "export/link_target.h"

#include <filesystem>

namespace files {

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

} // namespace

std::string LinkTarget(const std::string& path)
{
    std::filesystem::path name = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        std::error_code unreadable;
        if (!std::filesystem::is_symlink(name, unreadable))
            break;
        const std::filesystem::path next = std::filesystem::read_symlink(name, unreadable);
        if (unreadable)
            break;
        // A relative link is read from the folder the link stands in.
        name = next.is_absolute() ? next : name.parent_path() / next;
    }
    return name.string();
}

} // namespace files
