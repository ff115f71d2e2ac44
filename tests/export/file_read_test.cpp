// A regular file read piece by piece as a decoder wants it: the same bytes
// as a whole read, the same refusals, and its bound kept while it is read.
#include "device_node.h"
#include "export/file_read.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

// Runs read and hands back the failure of a thrown FileError; nullopt means nothing was thrown.
// Another type of exception passes through and fails the test.
std::optional<files::FileFailure> FailureOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const files::FileError& error) {
        return error.Failure();
    }
    return std::nullopt;
}

// The default mode replaces what the file held, while std::ios::app adds to its end. The temporary
// stream is closed as the statement ends, so the bytes are in the file when the call returns.
void Write(const std::string& path, const std::string& bytes, std::ios::openmode mode = std::ios::trunc)
{
    std::ofstream(path, std::ios::binary | std::ios::out | mode) << bytes;
}

class FileRead : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return (dir_.path() / name).string(); }
    ScratchDir dir_;
};

TEST_F(FileRead, PiecesAndSeeksGiveTheFilesBytes)
{
    const std::string path = File("bytes");
    std::string bytes;
    // 7 and 251 share no factor, so the pattern repeats only every 251 bytes, and a read from a
    // slightly wrong offset gives other bytes.
    for (int i = 0; i < 200'000; ++i)
        bytes += static_cast<char>(i * 7 % 251);
    Write(path, bytes);
    // The bound equals the size: a file exactly at its bound must still open and read to its end.
    files::RegularFileReader reader(path, bytes.size());
    EXPECT_EQ(reader.Size(), bytes.size());
    std::array<char, 7> piece{};
    ASSERT_EQ(reader.Read(piece.data(), piece.size()), piece.size());
    EXPECT_EQ(std::string(piece.data(), piece.size()), bytes.substr(0, 7));
    EXPECT_EQ(reader.ReadRest(), bytes.substr(7));
    // At the end a read gives 0 bytes and does not throw, and Seek can still go back from there.
    EXPECT_EQ(reader.Read(piece.data(), piece.size()), 0u);
    reader.Seek(100'003);
    EXPECT_EQ(reader.Position(), 100'003u);
    EXPECT_EQ(reader.ReadRest(), bytes.substr(100'003));
    reader.Seek(0);
    EXPECT_EQ(reader.ReadRest(), bytes);
    EXPECT_EQ(files::ReadRegularFile(path, bytes.size()), bytes);
}

// Refused when opened, before a byte is read, as the whole read refuses them.
TEST_F(FileRead, OnlyRegularFilesWithinTheBoundOpen)
{
    // One byte more than the bound of 16 used below.
    Write(File("large"), std::string(17, 'x'));
    ASSERT_EQ(mkfifo(File("pipe").c_str(), 0600), 0);
    const bool device = MakeCharacterDevice(File("null"), kMemoryDevices, kNullDevice);
    struct Case {
        std::string path;
        files::FileReason reason;
        int systemError;
    };
    // Refusals by the reader's own rules carry system error 0; the others carry the errno value a
    // caller would report.
    std::vector<Case> cases{{"", files::FileReason::EmptyName, 0},
        {File("none"), files::FileReason::System, ENOENT},
        {dir_.path().string(), files::FileReason::System, EISDIR},
        {File("pipe"), files::FileReason::NotRegularFile, 0},
        {File("large"), files::FileReason::System, EFBIG}};
    if (device)
        cases.push_back({File("null"), files::FileReason::NotRegularFile, 0});
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.path);
        const auto opened = FailureOf([&] { files::RegularFileReader(refused.path, 16); });
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->reason, refused.reason);
        EXPECT_EQ(opened->systemError, refused.systemError);
        EXPECT_EQ(opened, FailureOf([&] { files::ReadRegularFile(refused.path, 16); }));
    }
}

// A file that grows after it was opened is refused once its bytes read pass
// the bound, whichever way they are read.
TEST_F(FileRead, AFileGrowingPastTheBoundIsRefused)
{
    const std::string path = File("growing");
    Write(path, std::string(10, 'a'));
    files::RegularFileReader pieces(path, 16);
    files::RegularFileReader rest(path, 16);
    // Both readers opened the file at 10 bytes, within the bound of 16; it now holds 20.
    Write(path, std::string(10, 'b'), std::ios::app);
    std::array<char, 12> piece{};
    ASSERT_EQ(pieces.Read(piece.data(), piece.size()), piece.size());
    // 12 bytes are read so far; the 8 left would make 20, past 16.
    const auto passing = FailureOf([&] { pieces.Read(piece.data(), piece.size()); });
    ASSERT_TRUE(passing.has_value());
    EXPECT_EQ(passing->systemError, EFBIG);
    // This reader has read nothing yet, so ReadRest has to notice the growth by itself.
    const auto whole = FailureOf([&] { rest.ReadRest(); });
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->systemError, EFBIG);
}

} // namespace
