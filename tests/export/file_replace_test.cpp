// Print under faults: whatever goes wrong, the earlier text.txt stays byte
// for byte, no temporary file is left behind, and the program lives.
#include "child_process.h"
#include "comma_decimals.h"
#include "dct/dct.h"
#include "export/descriptor_write.h"
#include "export/export.h"
#include "export_attempt.h"
#include "full_file_system.h"
#include "replace_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The message of an export made in a child with the given file-size limit,
// SIGXFSZ left at its default of ending the process.
std::string ExportUnderFileSizeLimit(const std::string& path, rlim_t bytes)
{
    // The limit holds for a whole process, so it is set in a child and the test's own later writes
    // stay free of it.
    return RunInChild([&] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        return ExportRising(path);
    });
}

TEST_F(Replace, FullFileSystemKeepsTheEarlierFileOrLeavesNone)
{
    // ext2 cannot reserve room, so the free space is judged instead.
    for (const auto kind : {LoopFileSystem::Kind::Ext2, LoopFileSystem::Kind::Ext4}) {
        for (const bool withEarlier : {true, false}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + (withEarlier ? ", earlier file" : ", no file"));
            FullFileSystem full("text.txt", kEarlier, withEarlier, kind);
            // The skip returns from the whole test, so the first kind that cannot be mounted ends
            // the remaining cases too.
            if (!full.Available())
                GTEST_SKIP() << "no loop mount here; the file-size limit below shows the same fault";
            const std::string path = full.Root() + "/text.txt";
            EXPECT_EQ(RunInChild([&] { return ExportRising(path); }),
                      WriteFailed(path, ENOSPC));
            if (withEarlier) {
                EXPECT_EQ(ReadWholeFile(path), kEarlier);
                // The filler comes from FullFileSystem and lost+found from making the file system;
                // a further name would be a temporary file left behind.
                EXPECT_EQ(Names(full.Root()), (std::set<std::string>{"filler", "lost+found", "text.txt"}));
            } else {
                EXPECT_EQ(Names(full.Root()), (std::set<std::string>{"filler", "lost+found"}));
            }
        }
    }
}

TEST_F(Replace, FileSizeLimitIsReportedNotFatal)
{
    WriteWholeFile(file_, kEarlier);
    // A write past the limit raises SIGXFSZ, which would end the child before it could give a
    // message. Getting the EFBIG message thus shows that the process lived as well.
    EXPECT_EQ(ExportUnderFileSizeLimit(file_, 1024), WriteFailed(file_, EFBIG));
    EXPECT_EQ(ReadWholeFile(file_), kEarlier);
    EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});

    // The same fault without an earlier file must leave the folder empty, with neither a part of
    // the text nor a temporary file.
    fs::remove(file_);
    EXPECT_EQ(ExportUnderFileSizeLimit(file_, 1024), WriteFailed(file_, EFBIG));
    EXPECT_TRUE(Names(dir_.path()).empty());
}

TEST_F(Replace, ReplacementIsANewFileWithTheOldPermissions)
{
    // Besides plain modes these include a read-only file and the setuid, setgid and sticky bits.
    // Linux can clear setuid and setgid on a write or a change of owner, so a mode set too early
    // would show here.
    for (const mode_t mode : {0600u, 0640u, 0664u, 0444u, 04755u, 02750u, 01644u, 06777u}) {
        WriteWholeFile(file_, kEarlier);
        chmod(file_.c_str(), mode);
        const ino_t before = Status(file_).st_ino;
        EXPECT_EQ(ExportRising(file_), "") << std::oct << mode;
        EXPECT_EQ(ReadWholeFile(file_), RisingText());
        EXPECT_EQ(Status(file_).st_mode & 07777, mode);
        // A new inode: the content arrived whole, never over the old bytes.
        EXPECT_NE(Status(file_).st_ino, before);
        EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
        fs::remove(file_);
    }
}

TEST_F(Replace, NewFileFollowsTheUmask)
{
    for (const mode_t mask : {022u, 077u, 002u}) {
        // The umask belongs to the whole process, so it is changed in a child only. The child
        // answers with the mode, or with the export's message if that failed.
        const std::string mode = RunInChild([&] {
            umask(mask);
            const std::string message = ExportRising(file_);
            return message.empty() ? std::to_string(Status(file_).st_mode & 07777) : message;
        });
        // Both sides are decimal text: the mask 022 leaves 0644, compared as "420".
        EXPECT_EQ(mode, std::to_string(0666u & ~mask));
        fs::remove(file_);
    }
}

TEST_F(Replace, SymbolicLinksStayAndTheirTargetsReceiveTheText)
{
    fs::create_directory(dir_.File("data"));
    const std::string target = dir_.File("data/real.txt");
    struct Case {
        const char* name;
        std::string linkTo;
        bool targetExists;
    };
    // The relative target counts from the folder the link stands in, not from the current
    // directory of the test.
    const Case cases[] = {
        {"absolute", target, true},
        {"relative", "data/real.txt", true},
        {"dangling", "data/real.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.targetExists) {
            WriteWholeFile(target, kEarlier);
            chmod(target.c_str(), 0640);
        }
        fs::create_symlink(c.linkTo, file_);
        EXPECT_EQ(ExportRising(file_), "");
        EXPECT_TRUE(fs::is_symlink(file_));
        EXPECT_EQ(fs::read_symlink(file_), c.linkTo);
        EXPECT_EQ(ReadWholeFile(target), RisingText());
        if (c.targetExists) {
            EXPECT_EQ(Status(target).st_mode & 07777, 0640u);
        }
        // A temporary file would stand beside the target, not beside the link, so the target's
        // folder is the one to look at.
        EXPECT_EQ(Names(dir_.File("data")), std::set<std::string>{"real.txt"});
        fs::remove(file_);
        fs::remove(target);
    }
}

TEST_F(Replace, LongestNameIsReplacedAndMade)
{
    // The hidden temporary name must not outgrow what the folder takes.
    const std::string longest = dir_.File(std::string(255, 'n'));
    for (const bool withEarlier : {true, false}) {
        SCOPED_TRACE(withEarlier ? "earlier file" : "no file");
        if (withEarlier)
            WriteWholeFile(longest, kEarlier);
        const ino_t before = Status(longest).st_ino;
        EXPECT_EQ(ExportRising(longest), "");
        EXPECT_EQ(ReadWholeFile(longest), RisingText());
        EXPECT_NE(Status(longest).st_ino, before);
        EXPECT_EQ(Names(dir_.path()), std::set<std::string>{std::string(255, 'n')});
        fs::remove(longest);
    }
}

TEST_F(Replace, NameIsTakenByteForByte)
{
    // Not UTF-8, and a name that would change if anything re-encoded it.
    const std::string name = "text-\xff\xe9\x01.txt";
    // Nothing is removed between the rounds: the first makes the file, and the second finds it as
    // the earlier file.
    for (const bool withEarlier : {false, true}) {
        SCOPED_TRACE(withEarlier ? "earlier file" : "no file");
        EXPECT_EQ(ExportRising(dir_.File(name)), "");
        EXPECT_EQ(Names(dir_.path()), std::set<std::string>{name});
        EXPECT_EQ(ReadWholeFile(dir_.File(name)), RisingText());
    }
    // A folder standing under such a name is refused with EISDIR.
    fs::create_directory(dir_.File(name + ".d"));
    EXPECT_EQ(ExportRising(dir_.File(name + ".d")), WriteFailed(dir_.File(name + ".d"), EISDIR));
}

TEST_F(Replace, LinkToItselfIsReportedAsALoop)
{
    // The link's text is its own name, so following it never reaches a file.
    fs::create_symlink("text.txt", file_);
    EXPECT_EQ(ExportRising(file_), WriteFailed(file_, ELOOP));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
}

TEST_F(Replace, ChainOfLinksLeadsToTheLastTarget)
{
    // text.txt -> middle -> last, each link read from the folder it stands in.
    fs::create_directory(dir_.File("sub"));
    struct Case {
        const char* name;
        std::string middle;
        std::string middleTo;
        std::string last;
    };
    // middle and last are given from the scratch folder, while middleTo is the text of the second
    // link. In the second case "real.txt" is read from sub, where middle.txt stands, and so means
    // sub/real.txt.
    const Case cases[] = {
        {"side by side", "middle.txt", "real.txt", "real.txt"},
        {"middle in a folder", "sub/middle.txt", "real.txt", "sub/real.txt"},
        {"middle to an absolute name", "middle.txt", dir_.File("sub/real.txt"), "sub/real.txt"},
    };
    for (const Case& c : cases) {
        for (const bool lastExists : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (lastExists ? ", last exists" : ", dangling"));
            const std::string last = dir_.File(c.last);
            if (lastExists) {
                WriteWholeFile(last, kEarlier);
                chmod(last.c_str(), 0640);
            }
            const ino_t before = Status(last).st_ino;
            fs::create_symlink(c.middle, file_);
            fs::create_symlink(c.middleTo, dir_.File(c.middle));
            EXPECT_EQ(ExportRising(file_), "");
            EXPECT_EQ(ReadWholeFile(last), RisingText());
            EXPECT_EQ(fs::read_symlink(file_), c.middle);
            EXPECT_EQ(fs::read_symlink(dir_.File(c.middle)), c.middleTo);
            EXPECT_TRUE(S_ISREG(Status(last).st_mode));
            if (lastExists) {
                // Replaced whole, not written over, and with its mode.
                EXPECT_NE(Status(last).st_ino, before);
                EXPECT_EQ(Status(last).st_mode & 07777, 0640u);
            }
            fs::remove(file_);
            fs::remove(dir_.File(c.middle));
            fs::remove(last);
            // Whatever is left now would be a temporary file, in either folder, and would also
            // disturb the next round.
            EXPECT_TRUE(Names(dir_.path()) == std::set<std::string>{"sub"} && Names(dir_.File("sub")).empty());
        }
    }
}

TEST_F(Replace, ChainThatComesBackIsReportedAsALoop)
{
    // Three links in a ring: text.txt leads to middle.txt, that to real.txt, and that back to
    // text.txt.
    fs::create_symlink("middle.txt", file_);
    fs::create_symlink("real.txt", dir_.File("middle.txt"));
    fs::create_symlink("text.txt", dir_.File("real.txt"));
    EXPECT_EQ(ExportRising(file_), WriteFailed(file_, ELOOP));
    EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"middle.txt", "real.txt", "text.txt"}));
}

TEST_F(Replace, WritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    WriteWholeFile(file_, kEarlier);
    chmod(file_.c_str(), 0666);
    // Mode 0555 lets an ordinary user make no new name here, though the file itself stays
    // writable. Root is not held by these bits, so the export below runs unprivileged.
    chmod(dir_.path().c_str(), 0555);
    EXPECT_EQ(RunUnprivileged([&] { return ExportRising(file_); }), "");
    EXPECT_EQ(ReadWholeFile(file_), RisingText());
    EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
    // Without write permission on the folder, a user other than root could not remove the file in
    // it afterwards.
    chmod(dir_.path().c_str(), 0777);
}

TEST_F(Replace, PipeWithoutAReaderIsReportedAtOnce)
{
    ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0);
    // A plain open of a pipe for writing waits until a reader comes, so an export that opened it
    // that way would hang here.
    EXPECT_EQ(RunInChild([&] { return ExportRising(file_); }), WriteFailed(file_, files::FileReason::NoPipeReader));
    EXPECT_TRUE(S_ISFIFO(Status(file_).st_mode));
}

TEST_F(Replace, PipeReaderGetsTheWholeText)
{
    ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0);
    // O_NONBLOCK lets the reading end open before there is a writer; the export then finds a
    // reader in place.
    const int reader = open(file_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Nobody reads while the export runs, so the whole text has to fit into the pipe's buffer.
    EXPECT_EQ(ExportRising(file_), "");
    std::string received;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = read(reader, buffer.data(), buffer.size())) > 0;)
        received.append(buffer.data(), static_cast<std::size_t>(n));
    close(reader);
    EXPECT_EQ(received, RisingText());
    EXPECT_TRUE(S_ISFIFO(Status(file_).st_mode));
}

// A reader that holds the pipe full, and then after a moment either goes
// away or merely stays, as a reader that has stopped taking data.
std::string ExportToStuckPipe(const std::string& fifo, bool readerLeaves)
{
    return RunInChild([&] {
        // The reader is opened first, because a non-blocking open for writing fails with ENXIO
        // while a pipe has no reader.
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const int filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        const std::array<char, 4096> bytes{};
        // Writes of 4096 bytes go into a pipe whole or not at all on Linux, so the loop stops when
        // there is no room for another such piece.
        while (write(filler, bytes.data(), bytes.size()) > 0) {
        }
        std::thread leaving([&] {
            // The pause gives the export time to be waiting on the full pipe before the reader
            // goes.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (readerLeaves)
                close(reader);
        });
        std::string message = ExportRising(fifo);
        // The thread uses locals of this function by reference, and destroying a thread that was
        // not joined ends the program.
        leaving.join();
        return message;
    });
}

TEST_F(Replace, PipeReaderThatGoesAwayOrStallsIsReported)
{
    ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0);
    EXPECT_EQ(ExportToStuckPipe(file_, true), WriteFailed(file_, EPIPE));
    EXPECT_EQ(ExportToStuckPipe(file_, false), WriteFailed(file_, files::FileReason::ReaderStalled));
}

TEST_F(Replace, ClosedPipeGivesAnErrorNotSigpipe)
{
    // Runs in a child, since SIGPIPE at its default would end the whole test program.
    const std::string message = RunInChild([] {
        int ends[2];
        if (pipe(ends) != 0)
            return std::string("pipe failed");
        // With the only reading end closed before the write, EPIPE is certain and does not depend
        // on timing.
        close(ends[0]);
        try {
            files::WriteAllTo(ends[1], "text", "text.txt");
        } catch (const files::FileError& error) {
            return Described(error.Failure());
        }
        return std::string("written");
    });
    // The name was given as "text.txt", yet the failure is expected to name the full path from the
    // current directory.
    EXPECT_EQ(message, WriteFailed((fs::current_path() / "text.txt").string(), EPIPE));
}

TEST_F(Replace, ReasonIsEnglishLikeTheRestOfTheSentence)
{
    fs::create_directory(file_);
    const ScopedLocale german(kCommaDecimalLocaleName);
    // If the locale is missing, or the system's own message is English even under it, the test
    // could not tell a translated reason from an English one.
    if (!german.ok() || std::string(strerror(EISDIR)) == "Is a directory")
        GTEST_SKIP() << "no German system messages here";
    EXPECT_EQ(ExportRising(file_), WriteFailed(file_, EISDIR));
}

} // namespace
