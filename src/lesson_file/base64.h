// The picture put into a lesson file as text: base64 with the standard
// alphabet and padding, as every desktop tool decodes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lesson_file {

std::string Base64Text(std::string_view bytes);

// The bytes back; nothing for text that is not base64 (a letter outside the
// alphabet, padding out of place, a length that is no multiple of four).
// Line breaks and blanks between the letters are passed over.
std::optional<std::string> Base64Bytes(std::string_view text);

} // namespace lesson_file
