// The file a desktop drops, from the "text/uri-list" bytes of the drop as
// they came: a file name need not be text in any encoding, so it is never
// taken through a string type that decodes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// The first local file of the list: lines end in CR LF (or LF alone), "#"
// begins a comment, and a file is "file:" followed by "//" with an empty
// host or "localhost", then the absolute path, its "%XY" escapes decoded to
// the bytes they stand for. Other URIs, other hosts and malformed escapes
// are passed over; nothing when no local file is left.
std::optional<std::string> DroppedFileName(std::string_view uriList);

} // namespace desktop
