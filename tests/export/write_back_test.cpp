// A disk can take every write and still fail to keep the bytes: the sync or
// the close then says so. That must be reported, and a file the export was
// to replace must stay as it was.
#include "export_attempt.h"
#include "failing_disk.h"
#include "replace_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

int SyncFailsWithEio(int)
{
    errno = EIO;
    return -1;
}

// Linux releases the descriptor whatever close reports.
int CloseFailsWithEio(int fd)
{
    ::close(fd);
    errno = EIO;
    return -1;
}


struct Fault {
    const char* name;
    files::DescriptorCalls calls;
};

const Fault kFaults[] = {
    {"sync fails", {SyncFailsWithEio, ::close}},
    {"close fails", {::fsync, CloseFailsWithEio}},
};

TEST_F(Replace, WriteBackFailureIsReportedAndTheEarlierFileStays)
{
    for (const Fault& fault : kFaults) {
        for (const bool withEarlier : {true, false}) {
            SCOPED_TRACE(std::string(fault.name) + (withEarlier ? ", earlier file" : ", no file"));
            if (withEarlier)
                WriteWholeFile(file_, kEarlier);
            const ino_t before = Status(file_).st_ino;
            EXPECT_EQ(WriteMessage(file_, RisingText(), fault.calls), WriteFailed(file_, EIO));
            if (withEarlier) {
                EXPECT_EQ(ReadWholeFile(file_), kEarlier);
                EXPECT_EQ(Status(file_).st_ino, before);
                EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
            } else {
                EXPECT_TRUE(Names(dir_.path()).empty());
            }
            fs::remove(file_);
        }
    }
}

TEST_F(Replace, WriteBackFailureInPlaceOrOnAStreamIsReported)
{
    // A second name makes the file one to write in place.
    const std::string other = dir_.File("other.txt");
    const std::string fifo = dir_.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        WriteWholeFile(file_, kEarlier);
        fs::create_hard_link(file_, other);
        EXPECT_EQ(WriteMessage(file_, RisingText(), fault.calls), WriteFailed(file_, EIO));
        fs::remove(other);
        fs::remove(file_);
    }
    // A pipe is never synced; its close still counts.
    EXPECT_EQ(WriteMessage(fifo, RisingText(), kFaults[0].calls), "");
    EXPECT_EQ(WriteMessage(fifo, RisingText(), kFaults[1].calls), WriteFailed(fifo, EIO));
    close(reader);
}

TEST_F(Replace, DiskThatFailsWritesKeepsTheEarlierFile)
{
    // More than a page of the disk's image, so that some of it lands where
    // nothing was written before.
    const std::string content(64 * 1024, 'n');
    for (const bool withEarlier : {true, false}) {
        SCOPED_TRACE(withEarlier ? "earlier file" : "no file");
        FailingDisk disk;
        if (!disk.Available())
            GTEST_SKIP() << "no tmpfs or loop mount here (not root); the injected failures above cover the writer";
        const std::string path = disk.Root() + "/text.txt";
        if (withEarlier)
            WriteWholeFile(path, kEarlier);
        const std::set<std::string> names = Names(disk.Root());
        disk.FailNewWrites();
        // The loop device passes the full tmpfs's ENOSPC on; older kernels say EIO.
        const std::string message = WriteMessage(path, content);
        EXPECT_TRUE(message == WriteFailed(path, ENOSPC) || message == WriteFailed(path, EIO)) << message;
        EXPECT_EQ(Names(disk.Root()), names);
        if (withEarlier) {
            EXPECT_EQ(ReadWholeFile(path), kEarlier);
        }
    }
}

} // namespace
