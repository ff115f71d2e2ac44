/*
 * Checks number text in both directions: doubles written with fixed decimals or as plain whole
 * numbers, and typed text read as 32-bit integers. Most tests run a table of cases through one
 * loop and print the value or text that failed. Rejected text shows as an empty optional, which
 * the Read helper lets the tests compare directly. The last test repeats some of both under a
 * comma-decimal locale, once snprintf has shown that the locale took hold.
 */
#include "comma_decimals.h"
#include "dct/number_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace {

std::optional<std::int32_t> Read(const std::string& text)
{
    return dct::TextToInteger(text);
}

TEST(FormatFixed, RoundsToTheGivenDecimalsAndKeepsTheSign)
{
    // A negative value keeps its minus sign even when all its printed digits are zero, as -1e-13
    // does.
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {128, 6, "128.000000"},
        {-3.5, 6, "-3.500000"},
        {0.1, 6, "0.100000"},
        {0.30000000000000004, 6, "0.300000"},
        {6.999999999999991, 6, "7.000000"},
        {2147483647, 6, "2147483647.000000"},
        {-1e-13, 6, "-0.000000"},
        {-1e-13, 4, "-0.0000"},
        {1e-13, 4, "0.0000"},
        {-362.03867196751236, 4, "-362.0387"},
        {0.00005, 4, "0.0001"}, // the double lies just above the half
        {0.00015, 4, "0.0001"}, // and this one just below
        {-6074001361.990804, 4, "-6074001361.9908"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dct::FormatFixed(c.value, c.decimals), c.expected) << c.value;
}

TEST(TextToInteger, AcceptsDecimalAndHexadecimalForms)
{
    // Hexadecimal is read as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 the lowest
    // integer. Leading zeros do not count towards the width: $0FFFFFFFF has nine digits and still
    // reads as -1.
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
    // Leading spaces are accepted elsewhere, but trailing blanks and tabs are not, nor is a sign
    // before a hexadecimal prefix. Decimal 2147483648 is out of range although the same bits
    // written as $80000000 are accepted.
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
    EXPECT_EQ(dct::NotAnIntegerMessage("abc"), "'abc' is not a valid integer value");
}

TEST(SampleToText, WritesPlainDecimalIntegers)
{
    EXPECT_EQ(dct::SampleToText(0), "0");
    EXPECT_EQ(dct::SampleToText(16), "16");
    EXPECT_EQ(dct::SampleToText(-3), "-3");
    EXPECT_EQ(dct::SampleToText(2147483647), "2147483647");
    EXPECT_EQ(dct::SampleToText(-2147483648.0), "-2147483648");
}

// Under a locale whose printf writes decimal commas, every number text of the
// program still has its point, and grouping never creeps into a reading.
TEST(NumberText, IgnoresTheUserLocale)
{
    const ScopedLocale german(kCommaDecimalLocaleName);
    ASSERT_TRUE(german.ok()) << kCommaDecimalLocaleName << " is missing; scripts/install-deps.sh generates it";
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.4f", 12345.5);
    ASSERT_STREQ(printed, "12345,5000") << "the locale set-up does not reach printf, so this test would prove nothing";

    EXPECT_EQ(dct::FormatFixed(12345.5, 4), "12345.5000");
    EXPECT_EQ(dct::FormatFixed(-0.25, 6), "-0.250000");
    EXPECT_EQ(dct::SampleToText(-1234567.0), "-1234567");
    EXPECT_EQ(Read("1234567"), 1234567);
    // In German grouping 1.234 would mean 1234; it must stay as invalid as it is without the
    // locale.
    EXPECT_EQ(Read("1.234"), std::nullopt);
}

} // namespace
