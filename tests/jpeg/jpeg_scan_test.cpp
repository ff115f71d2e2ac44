/*
 * Tries jpeg::ScanLength on small files built byte by byte: Header supplies everything up to the
 * scan, Join appends the scan with its end marker, and the length expected is that of the coded
 * data between the two. Files without one complete scan must raise a JpegError whose reason tells
 * what was wrong.
 */
#include "jpeg/jpeg_error.h"
#include "jpeg/jpeg_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// SOI, a four-byte comment segment, then an SOS segment of the given length
// field (its own two bytes included) with zeros as its contents.
Bytes Header(std::size_t sosLength = 8)
{
    const unsigned char start[] = {0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x04, 'h', 'i', 0xFF, 0xDA, 0x00,
        static_cast<unsigned char>(sosLength)};
    // The length field counts its own two bytes, which start already holds: with 8, 12 + 8 - 2
    // gives 18 bytes, the last six of them zeros. The length goes into one byte here, so it must
    // lie between 2 and 255.
    Bytes bytes(std::size(start) + sosLength - 2, 0x00);
    std::copy(std::begin(start), std::end(start), bytes.begin());
    return bytes;
}

Bytes Join(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(ScanLength, CountsStuffedBytesOnceAndStopsAtTheEnd)
{
    // In the stuffed scan, FF 00, 01 and FF 00 are five bytes in the file but three of data.
    const struct {
        const char* name;
        Bytes scan;
        std::size_t length;
    } cases[] = {
        {"plain", {0x12, 0x34, 0x56, 0xFF, 0xD9}, 3},
        {"stuffed", {0xFF, 0x00, 0x01, 0xFF, 0x00, 0xFF, 0xD9}, 3},
        {"empty", {0xFF, 0xD9}, 0},
        {"fill before the end", {0x7F, 0xFF, 0xFF, 0xFF, 0xD9}, 1},
        {"header bytes like markers", {0xDA, 0xD9, 0x00, 0xFF, 0xD9}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jpeg::ScanLength(Join(Header(), c.scan)), c.length) << c.name;
}

TEST(ScanLength, RefusesFilesWithoutOneCompleteScan)
{
    struct Case {
        Bytes file;
        jpeg::JpegReason reason;
    };
    // The length 0x40 promises 62 bytes of contents where one follows.
    const Case cases[] = {
        {{}, jpeg::JpegReason::EndsInsideSegment},
        {{0xFF, 0xD8, 0xFF, 0xD9}, jpeg::JpegReason::NoScan},
        {{0x00, 0xD8, 0xFF, 0xDA}, jpeg::JpegReason::SegmentWhereMarkerShouldStart},
        {{0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x40, 0x00}, jpeg::JpegReason::SegmentPastEnd},
        {{0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x01}, jpeg::JpegReason::SegmentPastEnd}, // length shorter than itself
        {Join(Header(), {0x12, 0x34}), jpeg::JpegReason::EndsInsideScan},
        {Join(Header(), {0x12, 0xFF, 0xD0, 0x34, 0xFF, 0xD9}), jpeg::JpegReason::MarkerAfterScan}, // restart marker
        {Join(Header(), {0x12, 0xFF}), jpeg::JpegReason::EndsInsideSegment},                       // cut after a prefix
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        try {
            jpeg::ScanLength(cases[i].file);
            ADD_FAILURE() << "case " << i << " taken";
        } catch (const jpeg::JpegError& error) {
            // Code 0 and no text: these failures are ScanLength's own, not passed on from libjpeg.
            EXPECT_EQ(error.Failure(), (jpeg::JpegFailure{cases[i].reason, 0, {}})) << "case " << i;
        }
    }
}

} // namespace
