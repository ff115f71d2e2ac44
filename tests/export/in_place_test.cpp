// Where a file cannot or must not be replaced, it is written in place; a
// full disk or a size limit then still fails before a byte of it changes.
#include "child_process.h"
#include "export_attempt.h"
#include "full_file_system.h"
#include "replace_fixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

using InPlace = Replace;

// The file at path made writable to all in a folder that takes no new file,
// so that an unprivileged export can only write it in place.
void LockFolderOf(const std::string& path)
{
    chmod(path.c_str(), 0666);
    chmod(fs::path(path).parent_path().c_str(), 0555);
}

TEST_F(InPlace, FullDiskFailsFirstAndAShorterTextFits)
{
    const std::string longer(4000, 'e');
    struct Case {
        LoopFileSystem::Kind kind;
        const std::string& earlier;
        bool fits;
    };
    const Case cases[] = {
        {LoopFileSystem::Kind::Ext2, kEarlier, false},
        {LoopFileSystem::Kind::Ext4, kEarlier, false},
        // The new text takes fewer blocks than the earlier file holds.
        {LoopFileSystem::Kind::Ext2, longer, true},
        {LoopFileSystem::Kind::Ext4, longer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.kind)) + (c.fits ? ", shorter text" : ", longer text"));
        FullFileSystem full("text.txt", c.earlier, true, c.kind);
        if (!full.Available())
            GTEST_SKIP() << "no loop mount here; the file-size limit shows the same fault";
        const std::string path = full.Root() + "/text.txt";
        LockFolderOf(path);
        const ino_t before = Status(path).st_ino;
        const std::string message = RunUnprivileged([&] { return ExportRising(path); });
        if (c.fits) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(ReadWholeFile(path), RisingText());
        } else {
            EXPECT_EQ(message, WriteFailed(path, ENOSPC));
            EXPECT_EQ(ReadWholeFile(path), c.earlier);
        }
        EXPECT_EQ(Status(path).st_ino, before);
        EXPECT_EQ(Names(full.Root()), (std::set<std::string>{"filler", "lost+found", "text.txt"}));
    }
}

TEST_F(InPlace, BlocksKeptForRootAreNoRoomForAUser)
{
    // ext2 cannot reserve room, so the writer judges the free space itself.
    LoopFileSystem disk(LoopFileSystem::Kind::Ext2, {}, 25);
    if (!disk.Available())
        GTEST_SKIP() << "no loop mount here (not root)";
    const std::string path = disk.Root() + "/text.txt";
    // A page of it, then a longer text: a write that ran out of room part way
    // would have changed the first page already.
    const std::string earlier(4096, 'e');
    WriteWholeFile(path, earlier);
    // A user takes every block a user may have; those kept for root stay free.
    chmod(disk.Root().c_str(), 0777);
    RunUnprivileged([&] {
        FillUp(disk.Root() + "/filler");
        return std::string();
    });
    LockFolderOf(path);
    EXPECT_EQ(RunUnprivileged([&] { return WriteMessage(path, std::string(3 * 4096, 'n')); }), WriteFailed(path, ENOSPC));
    EXPECT_EQ(ReadWholeFile(path), earlier);
    chmod(disk.Root().c_str(), 0755);
}

TEST_F(InPlace, FileSizeLimitFailsFirstAndCountsTheNewLength)
{
    const std::size_t newLength = RisingText().size();
    struct Case {
        const char* name;
        std::string earlier;
        rlim_t limit;
        bool fits;
    };
    const Case cases[] = {
        {"limit below the text", kEarlier, 1024, false},
        {"limit one byte short", kEarlier, newLength - 1, false},
        {"limit exactly the text", kEarlier, newLength, true},
        {"earlier file beyond the limit, text within", std::string(3000, 'e'), 2048, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWholeFile(file_, c.earlier);
        LockFolderOf(file_);
        // SIGXFSZ stays at its default of ending the process.
        const std::string message = RunUnprivileged([&] {
            const rlimit limit{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            return ExportRising(file_);
        });
        if (c.fits) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(ReadWholeFile(file_), RisingText());
        } else {
            EXPECT_EQ(message, WriteFailed(file_, EFBIG));
            EXPECT_EQ(ReadWholeFile(file_), c.earlier);
        }
        EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
        chmod(dir_.path().c_str(), 0777);
    }
}

TEST_F(InPlace, HardLinkedFileChangesUnderEveryName)
{
    WriteWholeFile(file_, kEarlier);
    const std::string other = dir_.File("other.txt");
    fs::create_hard_link(file_, other);
    const ino_t before = Status(file_).st_ino;
    EXPECT_EQ(ExportRising(file_), "");
    EXPECT_EQ(ReadWholeFile(file_), RisingText());
    EXPECT_EQ(ReadWholeFile(other), RisingText());
    EXPECT_EQ(Status(file_).st_ino, before);
    EXPECT_EQ(Status(file_).st_nlink, 2u);
    EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"other.txt", "text.txt"}));
}

TEST_F(InPlace, AnotherUsersWritableFileKeepsItsOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kOther = 1234;
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t owner;
        bool replaced;
    };
    // A sticky folder refuses the rename over another's file; any folder
    // refuses to give the replacement another's owner.
    const Case cases[] = {
        {"another's, shared folder", 0777, kOther, false},
        {"another's, sticky folder", 01777, kOther, false},
        {"own, sticky folder", 01777, kNobodyUser, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chmod(dir_.path().c_str(), c.folderMode);
        WriteWholeFile(file_, kEarlier);
        ASSERT_EQ(chown(file_.c_str(), c.owner, c.owner), 0);
        chmod(file_.c_str(), 0666);
        const ino_t before = Status(file_).st_ino;
        EXPECT_EQ(RunUnprivileged([&] { return ExportRising(file_); }), "");
        EXPECT_EQ(ReadWholeFile(file_), RisingText());
        EXPECT_EQ(Status(file_).st_ino != before, c.replaced);
        EXPECT_EQ(Status(file_).st_uid, c.owner);
        EXPECT_EQ(Status(file_).st_mode & 07777, 0666u);
        EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
        fs::remove(file_);
    }
    chmod(dir_.path().c_str(), 0777);
}

TEST_F(InPlace, EmptyContentCutsTheFile)
{
    WriteWholeFile(file_, kEarlier);
    LockFolderOf(file_);
    EXPECT_EQ(RunUnprivileged([&] { return WriteMessage(file_, ""); }), "");
    EXPECT_EQ(ReadWholeFile(file_), "");
    chmod(dir_.path().c_str(), 0777);
}

} // namespace
