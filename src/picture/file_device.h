// A picture file as Qt's readers read a device, through the program's own
// checked reader: the header is read from the file itself, its bytes never
// gathered whole first.
#pragma once

#include "export/file_read.h"
#include "picture/picture_file.h"

#include <QIODevice>

#include <exception>
#include <optional>

namespace picture {

// Open for reading from the file's first byte. Qt's readers cannot be
// thrown through: what reading throws is kept, the read reports a failure,
// and ThrowFailure throws it again once the reader is done.
class FileDevice : public QIODevice {
public:
    explicit FileDevice(files::RegularFileReader& file);

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 position) override;
    void ThrowFailure() const;

protected:
    qint64 readData(char* data, qint64 count) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    files::RegularFileReader& file_;
    std::exception_ptr failure_;
};

// What the file's own bytes announce, as ReadPhotographHeader reads them,
// read from the file itself, which its reads leave anywhere. Throws what
// reading throws, and PictureTooLarge as ReadPhotographHeader does.
std::optional<PhotographHeader> ReadPhotographHeader(files::RegularFileReader& file);

} // namespace picture
