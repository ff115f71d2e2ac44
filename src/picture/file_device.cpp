/*
 * Lets Qt read a picture through the program's own file reader and carries exceptions around Qt.
 * The first exception is stored, after which seeks and reads fail at once, and ThrowFailure raises
 * it again when Qt has finished.
 */
#include "picture/file_device.h"

#include <cstddef>
#include <cstdint>

namespace picture {

FileDevice::FileDevice(files::RegularFileReader& file) : file_(file)
{
    file_.Seek(0);
    // Unbuffered: every read and seek reaches the file, so its place is
    // always the device's.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 FileDevice::size() const
{
    return static_cast<qint64>(file_.Size());
}

bool FileDevice::seek(qint64 position)
{
    if (failure_ != nullptr || position < 0)
        return false;
    try {
        file_.Seek(static_cast<std::uint64_t>(position));
    } catch (...) {
        failure_ = std::current_exception();
        return false;
    }
    // The base class keeps its own position, which has to follow the file's.
    return QIODevice::seek(position);
}

void FileDevice::ThrowFailure() const
{
    if (failure_ != nullptr)
        std::rethrow_exception(failure_);
}

qint64 FileDevice::readData(char* data, qint64 count)
{
    if (failure_ != nullptr)
        return -1;
    try {
        return static_cast<qint64>(file_.Read(data, static_cast<std::size_t>(count)));
    } catch (...) {
        failure_ = std::current_exception();
        return -1;
    }
}

std::optional<PhotographHeader> ReadPhotographHeader(files::RegularFileReader& file)
{
    FileDevice device(file);
    std::optional<PhotographHeader> header = ReadPhotographHeader(device, file.Path());
    // Must come after the header is read: a stored read failure would otherwise look like a file
    // without a usable header.
    device.ThrowFailure();
    return header;
}

} // namespace picture
