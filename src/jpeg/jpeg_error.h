// Why a JPEG file could not be made or read, as data: libjpeg's own refusal
// with its message code and text, or what our own reading of a file met.
// The sentence for the user is made where the failure is shown.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace jpeg {

enum class JpegReason {
    // libjpeg gave up; its code and text say why.
    Library,
    FileTooLarge,
    NotJpeg,
    NoScan,
    EndsInsideSegment,
    SegmentWhereMarkerShouldStart,
    SegmentPastEnd,
    MarkerAfterScan,
    EndsInsideScan,
    NoQuantisationTable,
};

struct JpegFailure {
    JpegReason reason = JpegReason::Library;
    // libjpeg's message code (a J_MESSAGE_CODE) and the text it formats for
    // it, English as the library has it; 0 and empty for our own reasons.
    int libraryCode = 0;
    std::string libraryText;

    bool operator==(const JpegFailure&) const = default;
};

class JpegError : public std::exception {
public:
    explicit JpegError(JpegReason reason) : failure_{reason, 0, {}} {}
    explicit JpegError(JpegFailure failure) : failure_(std::move(failure)) {}

    const JpegFailure& Failure() const { return failure_; }
    // A tag for logs; what the user reads is made from Failure().
    const char* what() const noexcept override { return "JPEG failure"; }

private:
    JpegFailure failure_;
};

} // namespace jpeg
