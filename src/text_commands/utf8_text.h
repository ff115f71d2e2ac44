// Bytes the user typed, made fit to be shown as UTF-8 text: a name or value
// on the command line need not be text in any encoding.
#pragma once

#include <string>

namespace text_commands {

// Every well-formed UTF-8 sequence kept as it is; every byte that does not
// begin one (a stray continuation byte, a lead byte cut short or followed by
// the wrong bytes, an overlong form, a surrogate, a code point past U+10FFFF)
// becomes U+FFFD on its own, as the window's toolkit decodes them.
std::string ShownAsUtf8(const std::string& bytes);

} // namespace text_commands
