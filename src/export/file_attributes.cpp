#include "export/file_attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace files {

namespace {

// The list or a value may grow between asking its size and reading it.
constexpr int kSizeTries = 8;

// Reads what fill gives into a buffer sized by fill(nullptr, 0) first, as the
// xattr calls want; nothing on failure, with errno left from it.
template <typename Fill>
std::optional<std::string> ReadSized(Fill fill)
{
    for (int tries = 0; tries < kSizeTries; ++tries) {
        const ssize_t size = fill(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const ssize_t got = fill(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<std::size_t>(got));
            return buffer;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    errno = ERANGE;
    return std::nullopt;
}

// The extended attributes of fd, or nothing when they could not be read.
std::optional<std::vector<ExtendedAttribute>> ExtendedAttributesOf(int fd)
{
    const auto names = ReadSized([fd](char* data, std::size_t size) { return flistxattr(fd, data, size); });
    if (!names)
        return errno == ENOTSUP ? std::optional(std::vector<ExtendedAttribute>{}) : std::nullopt;
    std::vector<ExtendedAttribute> attributes;
    for (std::size_t start = 0; start < names->size();) {
        const std::size_t end = std::min(names->find('\0', start), names->size());
        std::string name = names->substr(start, end - start);
        start = end + 1;
        const auto value = ReadSized(
            [fd, &name](char* data, std::size_t size) { return fgetxattr(fd, name.c_str(), data, size); });
        // One that went between the list and the reading is not there to keep.
        if (!value && errno == ENODATA)
            continue;
        if (!value)
            return std::nullopt;
        attributes.push_back({std::move(name), *value});
    }
    return attributes;
}

bool HasName(const std::vector<ExtendedAttribute>& attributes, const std::string& name)
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [&](const ExtendedAttribute& attribute) { return attribute.name == name; });
}

bool HasAttribute(const std::vector<ExtendedAttribute>& attributes, const ExtendedAttribute& wanted)
{
    return std::find(attributes.begin(), attributes.end(), wanted) != attributes.end();
}

bool GiveExtendedAttributes(int fd, const std::vector<ExtendedAttribute>& wanted)
{
    const auto present = ExtendedAttributesOf(fd);
    if (!present)
        return false;
    for (const ExtendedAttribute& attribute : *present)
        if (!HasName(wanted, attribute.name) && fremovexattr(fd, attribute.name.c_str()) != 0)
            return false;
    // One the new file already has as wanted (a security label, say) is not set again,
    // since setting it may need a privilege that having it does not.
    for (const ExtendedAttribute& attribute : wanted)
        if (!HasAttribute(*present, attribute) &&
            fsetxattr(fd, attribute.name.c_str(), attribute.value.data(), attribute.value.size(), 0) != 0)
            return false;
    return true;
}

constexpr mode_t kPermissionBits = 07777;

} // namespace

std::optional<FileAttributes> AttributesOf(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return std::nullopt;
    auto extended = ExtendedAttributesOf(fd);
    if (!extended)
        return std::nullopt;
    return FileAttributes{info.st_uid, info.st_gid, info.st_mode & kPermissionBits, std::move(*extended)};
}

bool GiveAttributes(int fd, const FileAttributes& wanted)
{
    // Changing the owner drops set-id bits and file capabilities, so the
    // owner goes first, then the attributes, and the mode last.
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return false;
    if ((info.st_uid != wanted.owner || info.st_gid != wanted.group) && fchown(fd, wanted.owner, wanted.group) != 0)
        return false;
    if (!GiveExtendedAttributes(fd, wanted.extended) || fchmod(fd, wanted.mode) != 0)
        return false;
    // fchmod drops set-gid silently for a group the caller is not in.
    return fstat(fd, &info) == 0 && info.st_uid == wanted.owner && info.st_gid == wanted.group &&
           (info.st_mode & kPermissionBits) == wanted.mode;
}

} // namespace files
