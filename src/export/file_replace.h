// The one writer of every output file (text.txt, the plot picture). It
// opens the name as given and lets the kernel follow its links, then:
//
//   nothing there (or a dangling link)   a new file beside, renamed into place
//   pipe, terminal, device node          written in place as a stream, never cut
//   regular file                         replaced: a temporary file beside it,
//                                        carrying its owner, group, mode bits
//                                        and extended attributes (ACLs), is
//                                        synced and renamed over it
//   regular file with several links, an  written in place: room reserved and the
//   owner or attribute that cannot be    size limit checked first, then written
//   given, a folder (or sticky folder)   from the start and cut to length
//   that refuses the temporary or the
//   rename, a name only /proc knows
//
// A symbolic link stays a link and its target receives the bytes; a name in
// /proc (/dev/stdout on a file) replaces the file under its real name. A pipe
// without a reader, a link loop, a full disk and a size limit fail before a
// byte of an earlier file changes.
#pragma once

#include "export/descriptor_calls.h"

#include <string>
#include <string_view>

namespace files {

// Throws FileError, naming the path made absolute and the reason, when the
// content could not be written; path is taken byte for byte. The syncs and
// closes that tell whether the bytes reached the disk go through calls.
void ReplaceFileContent(const std::string& path, std::string_view content,
                        const DescriptorCalls& calls = kSystemCalls);

} // namespace files
