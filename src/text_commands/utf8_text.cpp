/*
 * Copies a string of bytes, putting a replacement for what is not well-formed UTF-8. ShownAsUtf8
 * asks SequenceLength at each position: a length takes it past a whole sequence, 0 past one byte,
 * so it moves on at every step and comes to an end.
 */
#include "text_commands/utf8_text.h"

#include <cstddef>

namespace text_commands {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence at bytes[at], or 0 when the byte
// there begins none.
std::size_t SequenceLength(const std::string& bytes, std::size_t at)
{
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    char32_t point = 0;
    // C0 and C1 could begin only overlong forms, and F5 upwards only code points past U+10FFFF, so
    // they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    // Tested before the loop, which would otherwise read past the end: E2 82 as the last two bytes
    // gives 0.
    if (bytes.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(at + i)))
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // The least code point that needs each length, indexed by length: E0 80 80 gives 0, below
    // 0x800, so it is overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = point < kLeast[length];
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return overlong || surrogate || point > 0x10FFFF ? 0 : length;
}

} // namespace

std::string ShownAsUtf8(const std::string& bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t length = SequenceLength(bytes, at)) {
            shown.append(bytes, at, length);
            at += length;
        } else {
            // Three bytes replace one, so the result may outgrow the size reserved.
            shown += kReplacement;
            ++at;
        }
    }
    return shown;
}

} // namespace text_commands
