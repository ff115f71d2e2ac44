// Print under faults: whatever goes wrong, the earlier text.txt stays byte
// for byte, no temporary file is left behind, and the program lives.
#include "child_process.h"
#include "comma_decimals.h"
#include "dct/dct.h"
#include "export/descriptor_write.h"
#include "export/export.h"
#include "export_attempt.h"
#include "full_file_system.h"
#include "model_state.h"
#include "scratch_dir.h"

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

const std::string kEarlier = "earlier\r\n";

DctModel RisingModel()
{
    return ModelOf({100, 120, 140, 160, 180, 200, 220, 240});
}

class Replace : public ::testing::Test {
protected:
    const DctModel model_ = RisingModel();
    ScratchDir dir_;
    const std::string file_ = dir_.File("text.txt");
};

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

struct stat Status(const std::string& path)
{
    struct stat info {};
    lstat(path.c_str(), &info);
    return info;
}

// The message of an export made in a child with the given file-size limit,
// SIGXFSZ left at its default of ending the process.
std::string ExportUnderFileSizeLimit(const std::string& path, rlim_t bytes)
{
    return RunInChild([&] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        return ExportMessage(RisingModel(), path);
    });
}

TEST_F(Replace, FullFileSystemKeepsTheEarlierFileOrLeavesNone)
{
    for (const bool withEarlier : {true, false}) {
        FullFileSystem full("text.txt", kEarlier, withEarlier);
        if (!full.Available())
            GTEST_SKIP() << "no loop mount here; the file-size limit below shows the same fault";
        const std::string path = full.Root() + "/text.txt";
        EXPECT_EQ(RunInChild([&] { return ExportMessage(model_, path); }),
                  "Could not write " + path + ": No space left on device");
        if (withEarlier) {
            EXPECT_EQ(ReadWholeFile(path), kEarlier);
            EXPECT_EQ(Names(full.Root()), (std::set<std::string>{"filler", "lost+found", "text.txt"}));
        } else {
            EXPECT_EQ(Names(full.Root()), (std::set<std::string>{"filler", "lost+found"}));
        }
    }
}

TEST_F(Replace, FileSizeLimitIsReportedNotFatal)
{
    WriteWholeFile(file_, kEarlier);
    EXPECT_EQ(ExportUnderFileSizeLimit(file_, 1024), "Could not write " + file_ + ": File too large");
    EXPECT_EQ(ReadWholeFile(file_), kEarlier);
    EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});

    fs::remove(file_);
    EXPECT_EQ(ExportUnderFileSizeLimit(file_, 1024), "Could not write " + file_ + ": File too large");
    EXPECT_TRUE(Names(dir_.path()).empty());
}

TEST_F(Replace, ReplacementIsANewFileWithTheOldPermissions)
{
    for (const mode_t mode : {0600u, 0640u, 0664u, 0444u}) {
        WriteWholeFile(file_, kEarlier);
        chmod(file_.c_str(), mode);
        const ino_t before = Status(file_).st_ino;
        EXPECT_EQ(ExportMessage(model_, file_), "") << std::oct << mode;
        EXPECT_EQ(ReadWholeFile(file_), RebuiltSignalText(model_));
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
        const std::string mode = RunInChild([&] {
            umask(mask);
            const std::string message = ExportMessage(model_, file_);
            return message.empty() ? std::to_string(Status(file_).st_mode & 07777) : message;
        });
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
        EXPECT_EQ(ExportMessage(model_, file_), "");
        EXPECT_TRUE(fs::is_symlink(file_));
        EXPECT_EQ(fs::read_symlink(file_), c.linkTo);
        EXPECT_EQ(ReadWholeFile(target), RebuiltSignalText(model_));
        if (c.targetExists) {
            EXPECT_EQ(Status(target).st_mode & 07777, 0640u);
        }
        EXPECT_EQ(Names(dir_.File("data")), std::set<std::string>{"real.txt"});
        fs::remove(file_);
        fs::remove(target);
    }
}

TEST_F(Replace, ChainOfLinksLeadsToTheLastTarget)
{
    WriteWholeFile(dir_.File("real.txt"), kEarlier);
    fs::create_symlink("middle.txt", file_);
    fs::create_symlink("real.txt", dir_.File("middle.txt"));
    EXPECT_EQ(ExportMessage(model_, file_), "");
    EXPECT_EQ(ReadWholeFile(dir_.File("real.txt")), RebuiltSignalText(model_));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_TRUE(fs::is_symlink(dir_.File("middle.txt")));

    fs::remove(dir_.File("real.txt"));
    fs::create_symlink("text.txt", dir_.File("real.txt"));
    EXPECT_EQ(ExportMessage(model_, file_), "Could not write " + file_ + ": Too many levels of symbolic links");
}

TEST_F(Replace, WritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    WriteWholeFile(file_, kEarlier);
    chmod(file_.c_str(), 0666);
    chmod(dir_.path().c_str(), 0555);
    EXPECT_EQ(RunUnprivileged([&] { return ExportMessage(model_, file_); }), "");
    EXPECT_EQ(ReadWholeFile(file_), RebuiltSignalText(model_));
    EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
    chmod(dir_.path().c_str(), 0777);
}

TEST_F(Replace, DevicesAreWrittenAndStayDevices)
{
    EXPECT_EQ(ExportMessage(model_, "/dev/null"), "");
    EXPECT_TRUE(S_ISCHR(Status("/dev/null").st_mode));
    fs::create_symlink("/dev/null", file_);
    EXPECT_EQ(ExportMessage(model_, file_), "");
    EXPECT_EQ(fs::read_symlink(file_), "/dev/null");
    EXPECT_TRUE(S_ISCHR(Status("/dev/null").st_mode));

    EXPECT_EQ(ExportMessage(model_, "/dev/full"), "Could not write /dev/full: No space left on device");
    EXPECT_TRUE(S_ISCHR(Status("/dev/full").st_mode));
}

TEST_F(Replace, PipeWithoutAReaderIsReportedAtOnce)
{
    ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0);
    EXPECT_EQ(RunInChild([&] { return ExportMessage(model_, file_); }),
              "Could not write " + file_ + ": No program is reading from the pipe");
    EXPECT_TRUE(S_ISFIFO(Status(file_).st_mode));
}

TEST_F(Replace, PipeReaderGetsTheWholeText)
{
    ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0);
    const int reader = open(file_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(ExportMessage(model_, file_), "");
    std::string received;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = read(reader, buffer.data(), buffer.size())) > 0;)
        received.append(buffer.data(), static_cast<std::size_t>(n));
    close(reader);
    EXPECT_EQ(received, RebuiltSignalText(model_));
    EXPECT_TRUE(S_ISFIFO(Status(file_).st_mode));
}

// A reader that holds the pipe full, and then after a moment either goes
// away or merely stays, as a reader that has stopped taking data.
std::string ExportToStuckPipe(const std::string& fifo, bool readerLeaves)
{
    return RunInChild([&] {
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const int filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        const std::array<char, 4096> bytes{};
        while (write(filler, bytes.data(), bytes.size()) > 0) {
        }
        std::thread leaving([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (readerLeaves)
                close(reader);
        });
        std::string message = ExportMessage(RisingModel(), fifo);
        leaving.join();
        return message;
    });
}

TEST_F(Replace, PipeReaderThatGoesAwayOrStallsIsReported)
{
    ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0);
    EXPECT_EQ(ExportToStuckPipe(file_, true), "Could not write " + file_ + ": Broken pipe");
    EXPECT_EQ(ExportToStuckPipe(file_, false), "Could not write " + file_ + ": The reading program takes no more data");
}

TEST_F(Replace, ClosedPipeGivesAnErrorNotSigpipe)
{
    const std::string message = RunInChild([] {
        int ends[2];
        if (pipe(ends) != 0)
            return std::string("pipe failed");
        close(ends[0]);
        try {
            WriteAllTo(ends[1], "text", "text.txt");
        } catch (const ExportError& error) {
            return std::string(error.what());
        }
        return std::string("written");
    });
    EXPECT_EQ(message, "Could not write " + (fs::current_path() / "text.txt").string() + ": Broken pipe");
}

TEST_F(Replace, ReasonIsEnglishLikeTheRestOfTheSentence)
{
    fs::create_directory(file_);
    const ScopedLocale german(kCommaDecimalLocaleName);
    if (!german.ok() || std::string(strerror(EISDIR)) == "Is a directory")
        GTEST_SKIP() << "no German system messages here";
    EXPECT_EQ(ExportMessage(model_, file_), "Could not write " + file_ + ": Is a directory");
}

} // namespace
