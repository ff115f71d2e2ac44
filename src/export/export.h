// Writes the rebuilt signal, sampled every 0.1 from position 0 to 7, beside
// the eight samples, as tab-separated text with CR LF line ends.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

inline constexpr const char* kExportFileName = "text.txt";

class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the 71 lines to out, flushing each one as it is complete. Stops at
// the first line the stream fails to take; returns whether all were written.
bool WriteRebuiltSignal(std::ostream& out);

// Creates or replaces the file at path with the rebuilt signal. Throws
// ExportError naming the file and the system's reason when it cannot be
// opened or written; a file that cannot be opened keeps its old content.
void ExportRebuiltSignal(const std::string& path = kExportFileName);
