/*
 * Walks a JPEG file marker by marker to its first scan and counts the coded bytes there. A Reader
 * holds the position and is shared by both stages: ScanLength moves it past the headers, then
 * CountScan carries on from the same byte. Every read is checked against the end, and whatever
 * breaks the expected layout is thrown as a JpegError.
 */
#include "jpeg/jpeg_scan.h"

#include "jpeg/jpeg_error.h"

namespace jpeg {

namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kStuffedZero = 0x00;

// Markers without a length field after them.
bool StandsAlone(unsigned char marker)
{
    // TEM and RST0 to RST7 in the JPEG standard.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// A position in the file that only moves forward and never passes its end; the bytes are not
// copied, so they must outlive it.
class Reader {
public:
    explicit Reader(std::span<const unsigned char> file) : file_(file) {}

    bool AtEnd() const { return at_ >= file_.size(); }

    unsigned char Next()
    {
        if (AtEnd())
            throw JpegError(JpegReason::EndsInsideSegment);
        return file_[at_++];
    }

    // The next marker's code, after its prefix and any fill bytes.
    unsigned char NextMarker()
    {
        if (Next() != kMarkerPrefix)
            throw JpegError(JpegReason::SegmentWhereMarkerShouldStart);
        unsigned char code = Next();
        while (code == kMarkerPrefix)
            code = Next();
        return code;
    }

    // Skips a segment whose two-byte length, itself included, comes next.
    void SkipSegment()
    {
        const std::size_t high = Next();
        const std::size_t length = high * 256 + Next();
        // The length counts its own two bytes, already read: 00 10 is 16, so 14 are left to skip.
        // Less than 2 would wrap around in the subtraction.
        if (length < 2 || length - 2 > file_.size() - at_)
            throw JpegError(JpegReason::SegmentPastEnd);
        at_ += length - 2;
    }

private:
    std::span<const unsigned char> file_;
    std::size_t at_ = 0;
};

// Counts the coded bytes up to the marker that ends the scan.
std::size_t CountScan(Reader& reader)
{
    std::size_t count = 0;
    while (!reader.AtEnd()) {
        // Only 0xFF needs a look at what follows: 12 FF 00 34 FF D9 counts 12, FF and 34, which
        // makes 3.
        if (reader.Next() != kMarkerPrefix) {
            ++count;
            continue;
        }
        unsigned char code = reader.Next();
        while (code == kMarkerPrefix)
            code = reader.Next();
        if (code == kStuffedZero)
            ++count;
        else if (code == kEndOfImage)
            return count;
        else
            throw JpegError(JpegReason::MarkerAfterScan);
    }
    throw JpegError(JpegReason::EndsInsideScan);
}

} // namespace

std::size_t ScanLength(std::span<const unsigned char> file)
{
    Reader reader(file);
    if (reader.NextMarker() != kStartOfImage)
        throw JpegError(JpegReason::NotJpeg);
    for (;;) {
        const unsigned char marker = reader.NextMarker();
        if (marker == kEndOfImage)
            throw JpegError(JpegReason::NoScan);
        if (StandsAlone(marker))
            continue;
        // The SOS segment has a length like the others; the coded data begins right after it.
        reader.SkipSegment();
        if (marker == kStartOfScan)
            return CountScan(reader);
    }
}

} // namespace jpeg
