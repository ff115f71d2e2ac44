/*
 * Turns bytes into base64 text and back, three bytes to four letters through a 24-bit group.
 * Encoding pads the last group with '='. Decoding first drops the blanks, then takes the letters
 * in fours and gives up with nothing at the first one that breaks the rules.
 */
#include "lesson_file/base64.h"

#include <array>
#include <cstdint>

namespace lesson_file {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each byte's place in the alphabet, -1 for a byte outside it.
constexpr std::array<int, 256> Places()
{
    std::array<int, 256> places{};
    places.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        places[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return places;
}

// Built at compile time, so decoding a letter is one lookup.
constexpr std::array<int, 256> kPlaces = Places();

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string Base64Text(std::string_view bytes)
{
    std::string text;
    // Four letters for each group of three begun: 4 bytes take 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Through unsigned char first, or a byte from 0x80 up could be sign-extended and spill
        // over the rest of the group.
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1)
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2)
            group |= static_cast<unsigned char>(bytes[i + 2]);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        // A missing byte was left as zero bits: "M" (0x4D) gives T, Q and two '=', "TQ==".
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> Base64Bytes(std::string_view text)
{
    std::string letters;
    letters.reserve(text.size());
    for (const char c : text) {
        if (!Blank(c))
            letters += c;
    }
    if (letters.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(letters.size() / 4 * 3);
    for (std::size_t i = 0; i < letters.size(); i += 4) {
        const bool last = i + 4 == letters.size();
        // "xx==" and "xxx=" end the text and nothing else does.
        const int padding = letters[i + 3] != '=' ? 0 : letters[i + 2] == '=' ? 2 : 1;
        if (padding > 0 && !last)
            return std::nullopt;
        std::uint32_t group = 0;
        for (int j = 0; j < 4; ++j) {
            // Only the padding counted above reads as 0; '=' anywhere else is outside the
            // alphabet, so "xx=x" is refused.
            const int place = j >= 4 - padding ? 0 : kPlaces[static_cast<unsigned char>(letters[i + static_cast<std::size_t>(j)])];
            if (place < 0)
                return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(place);
        }
        bytes += static_cast<char>((group >> 16) & 0xFF);
        // Each '=' takes one byte away: "TQ==" makes the group 0x4D0000 and gives back only 0x4D.
        if (padding < 2)
            bytes += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1)
            bytes += static_cast<char>(group & 0xFF);
    }
    return bytes;
}

} // namespace lesson_file
