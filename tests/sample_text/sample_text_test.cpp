/*
 * Pins which texts convert to a 32-bit integer and how integers are written back. Both tables go
 * through Read, which turns a ConvertError into an empty optional, so accepted and rejected texts
 * are compared alike and a mismatch prints the quoted text. The error's message is checked on a
 * direct call.
 */
#include "sample_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<std::int32_t> Read(const std::string& text)
{
    // Just ConvertError means a rejected text; another exception leaves Read and fails the calling
    // test.
    try {
        return TextToInteger(text);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

TEST(TextToInteger, AcceptsDecimalAndHexadecimalForms)
{
    // Hexadecimal gives the 32-bit pattern, so $FFFFFFFF is -1 and $80000000 the minimum. That is
    // written -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"0", 0},
        {"200", 200},
        {"   12", 12},
        {"+12", 12},
        {"0012", 12},
        {"-3", -3},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"00000000000000002147483647", 2147483647},
        {"0x1F", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"$1f", 31},
        {"0X1f", 31},
        {"  $10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647},
        {"$0FFFFFFFF", -1},
        {"$0000000000000001", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToInteger, RejectsEverythingElse)
{
    // One past either limit is rejected, not wrapped, and so is a hexadecimal value of 33 bits.
    const char* cases[] = {
        "", " ", "+", "-", "$", "x", "0x", "12 ", "1.5", "1e3", "abc", "-$10", "+0x10", "- 5", "\t12",
        "12\t", "2147483648", "-2147483649", "99999999999999999999", "$100000000", "$1G", "0x-1", "1,000",
        " 0 x1", "\xef\xbc\x91", // a full-width digit one
    };
    for (const char* text : cases)
        EXPECT_EQ(Read(text), std::nullopt) << '"' << text << '"';
}

TEST(TextToInteger, FailureNamesTheText)
{
    try {
        TextToInteger("abc");
        FAIL() << "no exception";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
}

TEST(SampleToText, WritesPlainDecimalIntegers)
{
    EXPECT_EQ(SampleToText(0), "0");
    EXPECT_EQ(SampleToText(16), "16");
    EXPECT_EQ(SampleToText(-3), "-3");
    EXPECT_EQ(SampleToText(2147483647), "2147483647");
    EXPECT_EQ(SampleToText(-2147483648.0), "-2147483648");
}

} // namespace
