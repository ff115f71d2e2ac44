#include "comma_decimals.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(FormatFixed, RoundsToTheGivenDecimalsAndKeepsTheSign)
{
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
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value;
}

TEST(FormatFixed, IgnoresTheUserLocale)
{
    const std::locale previous = std::locale::global(CommaDecimalsLocale());
    std::setlocale(LC_ALL, "");
    const std::string text = FormatFixed(12345.5, 4);
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "12345.5000");
}

} // namespace
