#include "export.h"

#include "curve_positions.h"
#include "dct.h"
#include "number_text.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace {

constexpr int kDecimals = 6;
constexpr const char* kLineEnd = "\r\n";

bool EndLine(std::ostream& out)
{
    out << kLineEnd;
    out.flush();
    return static_cast<bool>(out);
}

[[noreturn]] void ThrowWriteError(const std::string& path, int error)
{
    const std::string reason = error ? std::generic_category().message(error) : "unknown error";
    throw ExportError("Could not write " + path + ": " + reason);
}

} // namespace

bool WriteRebuiltSignal(std::ostream& out)
{
    // The first lines run the curve beside the samples, the rest continue the curve.
    int k = 0;
    for (const double x : CurvePositions()) {
        out << FormatFixed(EvaluateIDCT(x), kDecimals) << '\t' << FormatFixed(x, kDecimals);
        if (k < kBlockLength)
            out << '\t' << FormatFixed(Samples[static_cast<std::size_t>(k)], kDecimals) << '\t' << static_cast<char>('0' + k);
        if (!EndLine(out))
            return false;
        ++k;
    }
    return true;
}

void ExportRebuiltSignal(const std::string& path)
{
    errno = 0;
    // Binary, so that CR LF reaches the file as written on every platform.
    std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file)
        ThrowWriteError(path, errno);
    errno = 0;
    if (!WriteRebuiltSignal(file))
        ThrowWriteError(path, errno);
    file.close();
    if (!file)
        ThrowWriteError(path, errno);
}
