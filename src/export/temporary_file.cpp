#include "export/temporary_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace files {

namespace {

constexpr int kNameTries = 100;
constexpr int kOpenFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC;
constexpr std::size_t kRandomBytes = 8;
// The dot before, the dot after and two hex digits a byte.
constexpr std::size_t kAddedLength = 2 + 2 * kRandomBytes;

// Random hex digits, so that two programs writing the same name at once never
// pick the same temporary one.
std::string RandomHex()
{
    std::array<unsigned char, kRandomBytes> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0)
            filled += static_cast<std::size_t>(got);
        else if (got < 0 && errno != EINTR)
            break;
    }
    // Without the random source, the time still makes a clash unlikely; O_EXCL keeps it safe.
    if (filled < bytes.size()) {
        auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(ticks & 0xffU);
            ticks >>= 8;
        }
    }
    constexpr const char* kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xfU];
    }
    return hex;
}

// ".text.txt.<random>", with a long name shortened so the whole stays a name
// the file system takes. The bytes of the name are kept as they are.
std::string HiddenNameFor(const std::string& fileName)
{
    const std::size_t kept = NAME_MAX > kAddedLength ? NAME_MAX - kAddedLength : 0;
    std::string hidden(1, '.');
    hidden.append(fileName, 0, kept);
    hidden += '.';
    hidden += RandomHex();
    return hidden;
}

} // namespace

std::optional<TemporaryFile> TemporaryFile::CreateBeside(const std::string& target, mode_t mode, int& error)
{
    const std::filesystem::path name = target;
    const std::filesystem::path folder = name.has_parent_path() ? name.parent_path() : ".";
    const std::string fileName = name.filename().string();
    for (int tries = 0; tries < kNameTries; ++tries) {
        std::string candidate = (folder / HiddenNameFor(fileName)).string();
        UniqueFd fd(open(candidate.c_str(), kOpenFlags, mode));
        if (fd)
            return TemporaryFile(std::move(candidate), std::move(fd));
        if (errno != EEXIST)
            break;
    }
    error = errno;
    return std::nullopt;
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : name_(std::exchange(other.name_, std::string())), fd_(std::move(other.fd_))
{
}

TemporaryFile::~TemporaryFile()
{
    if (!name_.empty())
        unlink(name_.c_str());
}

int TemporaryFile::SyncAndClose(const DescriptorCalls& calls)
{
    if (calls.sync(fd_.get()) != 0) {
        const int error = errno;
        fd_ = UniqueFd();
        return error;
    }
    return calls.close(fd_.Release()) == 0 ? 0 : errno;
}

int TemporaryFile::RenameOver(const std::string& target)
{
    if (rename(name_.c_str(), target.c_str()) != 0)
        return errno;
    name_.clear();
    return 0;
}

} // namespace files
