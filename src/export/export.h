// Writes the rebuilt signal, sampled every 0.1 from position 0 to 7, beside
// the eight samples, as tab-separated text with CR LF line ends.
#pragma once

#include "dct/dct.h"
#include "export/file_failure.h"

#include <string>

namespace files {

inline constexpr const char* kExportFileName = "text.txt";

// The 71 lines of the file, as they are written.
std::string RebuiltSignalText(const DctModel& model);

// Replaces the file at path with the rebuilt signal as a whole. Throws
// FileError when that fails; the earlier file then stays as it was.
void ExportRebuiltSignal(const DctModel& model, const std::string& path = kExportFileName);

} // namespace files
