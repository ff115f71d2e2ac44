// What a file carries besides its bytes: owner, group, permission bits with
// set-uid, set-gid and sticky, and every extended attribute, POSIX ACLs among
// them (they are the system.posix_acl_* attributes). A file that replaces
// another must carry the same, or it must not replace it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace files {

struct ExtendedAttribute {
    std::string name;
    // Bytes, not text: an ACL is a binary record.
    std::string value;

    bool operator==(const ExtendedAttribute&) const = default;
};

struct FileAttributes {
    uid_t owner = 0;
    gid_t group = 0;
    // The permission bits with set-uid, set-gid and sticky.
    mode_t mode = 0;
    std::vector<ExtendedAttribute> extended;
};

// The attributes of the open file fd; nothing when some of them could not be
// read. A file system without extended attributes gives none.
std::optional<FileAttributes> AttributesOf(int fd);

// Makes the open file fd carry exactly wanted, dropping any extended
// attribute it has beyond them (one a default ACL gave it). False when one of
// them could not be given, as an owner only root may give or an attribute
// that needs a privilege; fd is then left part way.
bool GiveAttributes(int fd, const FileAttributes& wanted);

} // namespace files
