// A replaced file carries what the earlier one carried besides its bytes:
// owner, group, set-id and sticky bits, ACLs and extended attributes. What
// cannot be carried over keeps the file in place instead.
#include "acl_record.h"
#include "attribute_folder.h"
#include "child_process.h"
#include "export_attempt.h"
#include "replace_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

using Attributes = Replace;

// The unprivileged child is given kMemberGroup as an extra group and is not a member of
// kStrangerGroup.
constexpr gid_t kMemberGroup = 4242;
constexpr gid_t kStrangerGroup = 4343;

// Whether the file at path was replaced by the export rather than written over.
bool Replaced(const std::string& path, ino_t before)
{
    // A new file renamed over the old one brings its own inode number, while writing in place
    // keeps the number. The caller must take before while the earlier file still stands.
    return Status(path).st_ino != before;
}

TEST_F(Attributes, OwnerAndGroupAreKeptByRoot)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    WriteWholeFile(file_, kEarlier);
    ASSERT_EQ(chown(file_.c_str(), 1234, 5678), 0);
    // Set after chown, which clears the set-id bits of an executable file.
    chmod(file_.c_str(), 06750);
    const ino_t before = Status(file_).st_ino;
    EXPECT_EQ(ExportRising(file_), "");
    EXPECT_TRUE(Replaced(file_, before));
    EXPECT_EQ(Status(file_).st_uid, 1234u);
    EXPECT_EQ(Status(file_).st_gid, 5678u);
    // Giving the owner drops set-id bits, so they must be set after it.
    EXPECT_EQ(Status(file_).st_mode & 07777, 06750u);
}

TEST_F(Attributes, UserKeepsAGroupOnlyWhereHeBelongsToIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the groups are set up by root";
    struct Case {
        gid_t group;
        bool replaced;
    };
    // An owner without privileges may give his file only to a group he belongs to. For
    // kStrangerGroup a replacement could not get the right group, so the export has to write into
    // the existing file, and its inode stays.
    for (const Case& c : {Case{kMemberGroup, true}, Case{kStrangerGroup, false}}) {
        SCOPED_TRACE(c.group);
        WriteWholeFile(file_, kEarlier);
        ASSERT_EQ(chown(file_.c_str(), kNobodyUser, c.group), 0);
        chmod(file_.c_str(), 0664);
        const ino_t before = Status(file_).st_ino;
        EXPECT_EQ(RunUnprivileged([&] { return ExportRising(file_); }, {kMemberGroup}), "");
        EXPECT_EQ(ReadWholeFile(file_), RisingText());
        EXPECT_EQ(Replaced(file_, before), c.replaced);
        EXPECT_EQ(Status(file_).st_uid, kNobodyUser);
        EXPECT_EQ(Status(file_).st_gid, c.group);
        EXPECT_EQ(Status(file_).st_mode & 07777, 0664u);
        // Neither way of writing may leave a temporary file behind.
        EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
        fs::remove(file_);
    }
}

TEST_F(Attributes, UserKeepsSetIdBitsOnHisOwnFile)
{
    for (const mode_t mode : {04755u, 02750u, 06700u}) {
        // The child makes the file itself, so that the file is its own. An ordinary user's chmod
        // drops the set-group-ID bit when the file's group is not one of his.
        const std::string result = RunUnprivileged([&] {
            WriteWholeFile(file_, kEarlier);
            chmod(file_.c_str(), mode);
            const ino_t before = Status(file_).st_ino;
            const std::string message = ExportRising(file_);
            if (!message.empty())
                return message;
            // The mode is written in decimal here and in the expected text, so 04755 reads 2541 on
            // both sides. std::oct affects only the message of a failing case.
            return std::to_string(Status(file_).st_mode & 07777) + (Replaced(file_, before) ? " replaced" : " in place");
        });
        EXPECT_EQ(result, std::to_string(mode) + " replaced") << std::oct << mode;
        fs::remove(file_);
    }
}

// Runs its tests in a folder known to keep attributes and ACLs, and skips them where there is
// none. The skip in SetUp comes before the test body, so path_ is not used when folder_ has no
// root.
class ExtendedAttributes : public Replace {
protected:
    void SetUp() override
    {
        Replace::SetUp();
        if (!folder_.Available())
            GTEST_SKIP() << "no file system with user attributes and ACLs here (tmpfs without, and no root to mount one)";
    }

    // Must stay declared before path_, whose initializer calls it.
    AttributeFolder folder_;
    const std::string path_ = folder_.File("text.txt");
};

TEST_F(ExtendedAttributes, AclAndUserAttributesAreCarriedOver)
{
    WriteWholeFile(path_, kEarlier);
    const std::string acl = AclWithOneMoreUser(1234);
    // A value with a zero byte inside: attributes are bytes, not text.
    const std::string origin("lesson\0three", 12);
    ASSERT_EQ(setxattr(path_.c_str(), kAccessAclName, acl.data(), acl.size(), 0), 0);
    ASSERT_EQ(setxattr(path_.c_str(), "user.origin", origin.data(), origin.size(), 0), 0);
    // An attribute with an empty value still exists: the check below expects an empty string,
    // where a lost attribute would read as "(none)".
    ASSERT_EQ(setxattr(path_.c_str(), "user.empty", "", 0, 0), 0);
    // Read after the ACL is set, since that rewrites the mode: the group bits then show the mask.
    // Here the entries 6, mask 6 and 4 make it 0664.
    const mode_t mode = Status(path_).st_mode & 07777;
    const ino_t before = Status(path_).st_ino;

    EXPECT_EQ(ExportRising(path_), "");
    EXPECT_TRUE(Replaced(path_, before));
    EXPECT_EQ(ReadWholeFile(path_), RisingText());
    EXPECT_EQ(AttributeValue(path_, kAccessAclName), acl);
    EXPECT_EQ(AttributeValue(path_, "user.origin"), origin);
    EXPECT_EQ(AttributeValue(path_, "user.empty"), "");
    EXPECT_EQ(Status(path_).st_mode & 07777, mode);
}

TEST_F(ExtendedAttributes, FolderDefaultAclGoesToNewFilesOnly)
{
    const std::string earlier = folder_.File("earlier.txt");
    const std::string made = folder_.File("made.txt");
    WriteWholeFile(earlier, kEarlier);
    chmod(earlier.c_str(), 0640);
    const std::string inherited = AclWithOneMoreUser(1234);
    // Set once the earlier file exists, so that file inherits nothing, while anything created in
    // the folder from now on does. A replacement for the earlier file inherits too and has to shed
    // the ACL again.
    ASSERT_EQ(setxattr(folder_.Root().c_str(), kDefaultAclName, inherited.data(), inherited.size(), 0), 0);

    EXPECT_EQ(ExportRising(earlier), "");
    EXPECT_EQ(ExportRising(made), "");
    removexattr(folder_.Root().c_str(), kDefaultAclName);

    // The replacement was made in the folder too, yet the file had no ACL before.
    EXPECT_EQ(AttributeValue(earlier, kAccessAclName), "(none)");
    // With an inherited ACL left in place, the group bits would show its mask of rw instead of the
    // plain r.
    EXPECT_EQ(Status(earlier).st_mode & 07777, 0640u);
    EXPECT_EQ(AttributeValue(made, kAccessAclName), inherited);
}

// Setting a security attribute takes privileges the child has given up, so it cannot copy this one
// to a new file. Writing into the existing file keeps the attribute, the owner and the inode.
TEST_F(ExtendedAttributes, AttributeOnlyRootMaySetKeepsTheFileInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can set a security attribute";
    WriteWholeFile(path_, kEarlier);
    if (setxattr(path_.c_str(), "security.dct_test", "kept", 4, 0) != 0)
        GTEST_SKIP() << "this file system keeps no such security attribute";
    // Makes the child the owner, so that it may write the file even though root created it.
    ASSERT_EQ(chown(path_.c_str(), kNobodyUser, kNobodyGroup), 0);
    const ino_t before = Status(path_).st_ino;
    EXPECT_EQ(RunUnprivileged([&] { return ExportRising(path_); }), "");
    EXPECT_EQ(ReadWholeFile(path_), RisingText());
    EXPECT_FALSE(Replaced(path_, before));
    EXPECT_EQ(AttributeValue(path_, "security.dct_test"), "kept");
    EXPECT_EQ(Status(path_).st_uid, kNobodyUser);
}

} // namespace
