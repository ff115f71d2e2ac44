// Pipes, devices and the names that stand for the standard output are
// written as they are, through the name as given, and never replaced.
#include "child_process.h"
#include "device_node.h"
#include "export_attempt.h"
#include "replace_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

using StreamTarget = Replace;

TEST_F(StreamTarget, DevicesAreWrittenAndStayDevices)
{
    const std::string null = dir_.File("null");
    const std::string full = dir_.File("full");
    if (!MakeCharacterDevice(null, kMemoryDevices, kNullDevice) ||
        !MakeCharacterDevice(full, kMemoryDevices, kFullDevice))
        GTEST_SKIP() << "no device nodes of our own here (not root, or a nodev mount)";

    EXPECT_EQ(ExportRising(null), "");
    EXPECT_TRUE(S_ISCHR(Status(null).st_mode));
    fs::create_symlink("null", file_);
    EXPECT_EQ(ExportRising(file_), "");
    EXPECT_EQ(fs::read_symlink(file_), "null");
    EXPECT_TRUE(S_ISCHR(Status(null).st_mode));

    EXPECT_EQ(ExportRising(full), WriteFailed(full, ENOSPC));
    EXPECT_TRUE(S_ISCHR(Status(full).st_mode));
    EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"full", "null", "text.txt"}));
}

// What the export to name reports in a child whose standard output is the
// descriptor given, and the child then ends as it would.
std::string ExportWithStandardOutput(int output, const std::string& name)
{
    return RunInChild([&] {
        if (dup2(output, STDOUT_FILENO) < 0)
            return std::string("dup2 failed");
        return ExportRising(name);
    });
}

std::string ReadAll(int fd)
{
    std::string received;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;)
        received.append(buffer.data(), static_cast<std::size_t>(n));
    return received;
}

TEST_F(StreamTarget, StandardOutputNamesReachThePipe)
{
    const std::string link = dir_.File("out");
    fs::create_symlink("/dev/stdout", link);
    for (const std::string& name : {std::string("/dev/stdout"), std::string("/proc/self/fd/1"),
                                    std::string("/dev/fd/1"), link}) {
        SCOPED_TRACE(name);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const std::string message = ExportWithStandardOutput(ends[1], name);
        close(ends[1]);
        EXPECT_EQ(message, "");
        EXPECT_EQ(ReadAll(ends[0]), RisingText());
        close(ends[0]);
    }
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(StreamTarget, StandardOutputOnAFileReplacesThatFile)
{
    WriteWholeFile(file_, kEarlier);
    const int output = open(file_.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(output, 0);
    EXPECT_EQ(ExportWithStandardOutput(output, "/dev/stdout"), "");
    close(output);
    EXPECT_EQ(ReadWholeFile(file_), RisingText());
    EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt"});
}

TEST_F(StreamTarget, StandardOutputOnADeletedFileIsWrittenInPlace)
{
    WriteWholeFile(file_, kEarlier);
    const int output = open(file_.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(output, 0);
    fs::remove(file_);
    // /proc names the file "... (deleted)", a name nothing may be put under;
    // a file that does have that name is another file, and stays as it is.
    const std::string decoy = file_ + " (deleted)";
    WriteWholeFile(decoy, kEarlier);
    EXPECT_EQ(ExportWithStandardOutput(output, "/dev/stdout"), "");
    std::string content(RisingText().size() + 1, '\0');
    const ssize_t size = pread(output, content.data(), content.size(), 0);
    close(output);
    ASSERT_GE(size, 0);
    content.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(content, RisingText());
    EXPECT_EQ(ReadWholeFile(decoy), kEarlier);
    EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"text.txt (deleted)"});
}

} // namespace
