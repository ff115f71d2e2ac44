/*
 * Looks for a folder that keeps extended attributes and ACLs by setting one of each on a probe
 * file, first in the scratch folder, then on a loop mount. When neither works root_ stays empty,
 * which is what Available() tests.
 */
#include "attribute_folder.h"

#include "acl_record.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

bool KeepsAttributes(const std::string& folder)
{
    const std::string probe = folder + "/probe";
    WriteWholeFile(probe, "");
    const std::string acl = AclWithOneMoreUser(1234);
    const bool kept = setxattr(probe.c_str(), "user.probe", "x", 1, 0) == 0 &&
                      setxattr(probe.c_str(), kAccessAclName, acl.data(), acl.size(), 0) == 0;
    unlink(probe.c_str());
    return kept;
}

} // namespace

AttributeFolder::AttributeFolder()
{
    if (KeepsAttributes(dir_.path().string())) {
        root_ = dir_.path().string();
        return;
    }
    loop_ = std::make_unique<LoopFileSystem>(LoopFileSystem::Kind::Ext4);
    if (loop_->Available() && KeepsAttributes(loop_->Root())) {
        // Tests also write here from a child that has given up root.
        chmod(loop_->Root().c_str(), 0777);
        root_ = loop_->Root();
    }
}

std::string AttributeValue(const std::string& path, const std::string& name)
{
    std::string value(4096, '\0');
    const ssize_t size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    // Any failure counts as none, a value over 4096 bytes included. An attribute with an empty
    // value has size 0 and gives an empty string instead.
    if (size < 0)
        return "(none)";
    value.resize(static_cast<std::size_t>(size));
    return value;
}
