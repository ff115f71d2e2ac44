// Writing into a file that is already open, where replacing it is impossible
// or would be wrong.
#pragma once

#include "export/descriptor_calls.h"
#include "export/unique_fd.h"

#include <string>
#include <string_view>

namespace files {

// A pipe, terminal or device: the bytes go to it as a stream, from where it
// stands, and it is never cut.
void WriteToStream(UniqueFd fd, std::string_view content, const std::string& path, const DescriptorCalls& calls);

// A regular file: the room for content is made first, so that a full disk or
// a size limit fails with the earlier bytes untouched; then content goes over
// them from the start and the file is cut to its length. Only a failure of
// the disk itself after that can leave a mix. Throws FileError naming path.
void OverwriteRegularFile(UniqueFd fd, std::string_view content, const std::string& path,
                          const DescriptorCalls& calls);

} // namespace files
