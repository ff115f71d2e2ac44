/*
 * Checks that Base64Text and Base64Bytes undo each other, for texts known beforehand and for each
 * byte value, and that malformed text yields no bytes.
 */
#include "lesson_file/base64.h"

#include <gtest/gtest.h>

#include <string>

using lesson_file::Base64Bytes;
using lesson_file::Base64Text;

TEST(Base64, KnownTextsBothWays)
{
    // Every length of the last group, padding included.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\x00\xfe", 3), "/wD+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Text(bytes), text);
        EXPECT_EQ(Base64Bytes(text), bytes) << text;
    }
}

TEST(Base64, EveryByteComesBack)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    EXPECT_EQ(Base64Bytes(Base64Text(bytes)), bytes);
}

TEST(Base64, LineBreaksArePassedOverAndMalformedTextRefused)
{
    EXPECT_EQ(Base64Bytes("Zm9v\r\nYg==\n"), "foob");
    // In turn: a group cut short, a foreign character, padding before the last group, too much
    // padding, and padding ahead of a digit, twice.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg==Zm9v", "Z===", "=m9v", "Zm=v"})
        EXPECT_FALSE(Base64Bytes(bad)) << bad;
}
