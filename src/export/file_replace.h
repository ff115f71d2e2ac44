// Replaces a file's content as a whole: the new text goes into a temporary
// file beside the old one, reaches the disk, and only then takes its name,
// so a failure at any step leaves the earlier file as it was.
//
// Where that cannot be done or would be wrong, the file is written in place:
// pipes and devices, which a regular file must not replace, and a writable
// file in a folder that takes no new file. An existing file keeps its
// permission bits; a symbolic link keeps pointing where it did, and its
// target receives the text. A pipe without a reader is an error at once.
#pragma once

#include <string>
#include <string_view>

// Throws ExportError naming path when the content could not be written.
void ReplaceFileContent(const std::string& path, std::string_view content);
