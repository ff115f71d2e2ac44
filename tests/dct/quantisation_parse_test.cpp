/*
 * Tests the two parsers that turn typed text into a quantisation setting: a whole quality from 1
 * to 100, or a decimal step above zero. Refused text gives an empty optional, so each table pairs
 * a text with the optional it should yield. The last test holds the step's lower limit from both
 * sides.
 */
#include "dct/quantisation_parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ParseQuality, AcceptsWholeNumbersFromOneToAHundredOnly)
{
    // The texts are std::string so that the one built with length 2 carries its zero byte into the
    // parser. The value is limited, not the number of digits: 0100 is 100, while 1000 is refused.
    const struct {
        std::string text;
        std::optional<int> quality;
    } cases[] = {
        {"1", 1}, {"50", 50}, {"100", 100}, {"007", 7}, {"0100", 100},
        {"0", std::nullopt}, {"000", std::nullopt}, {"101", std::nullopt}, {"1000", std::nullopt},
        {"99999999999999999999", std::nullopt}, // would overflow an int
        {"", std::nullopt}, {"+50", std::nullopt}, {"-5", std::nullopt}, {" 50", std::nullopt},
        {"50 ", std::nullopt}, {"50.0", std::nullopt}, {"5e1", std::nullopt}, {"0x32", std::nullopt},
        {"fifty", std::nullopt}, {std::string("5\0", 2), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dct::ParseQuality(c.text), c.quality) << '"' << c.text << '"';
}

TEST(ParseStep, AcceptsPlainDecimalsAboveZeroUpToTenThousand)
{
    // The upper limit has to be judged on the digits: 9999.99999999999999999 and
    // 10000.0000000000000001 both become the double 10000, yet only the first is allowed.
    // Exponents are refused even when the value would fit, as with 1e3.
    const struct {
        std::string text;
        std::optional<double> step;
    } cases[] = {
        {"12", 12}, {"12.5", 12.5}, {"0.25", 0.25}, {"0.1", 0.1}, {"10000", 10000}, {"10000.000", 10000},
        {".5", 0.5}, {"5.", 5}, {"007.50", 7.5}, {"0.000000000001", 1e-12},
        {"9999.99999999999999999", 10000}, // just below the limit, read as the nearest double
        {"0", std::nullopt}, {"0.0", std::nullopt}, {"000", std::nullopt}, {".", std::nullopt}, {"", std::nullopt},
        {"10000.0000000000000001", std::nullopt}, // above the limit though it reads as 10000
        {"10000.5", std::nullopt}, {"10001", std::nullopt}, {std::string(400, '9'), std::nullopt},
        {"1e-300", std::nullopt}, {"1e3", std::nullopt}, {"1E3", std::nullopt}, {"abc", std::nullopt},
        {"-3", std::nullopt}, {"+3", std::nullopt}, {"-0", std::nullopt}, {" 3", std::nullopt}, {"3 ", std::nullopt},
        {"1.2.3", std::nullopt}, {"1,5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"0x10", std::nullopt}, {std::string("3\0", 2), std::nullopt},
        {"0." + std::string(300, '0') + "1", std::nullopt}, // below the smallest step
    };
    for (const auto& c : cases)
        EXPECT_EQ(dct::ParseStep(c.text), c.step) << '"' << c.text << '"';
}

TEST(ParseStep, TheSmallestStepIsAcceptedAndKeepsItsValue)
{
    // 279 zeros and a 1 after the point make 1e-280. One more zero makes 1e-281, which a double
    // still holds, so its refusal comes from the limit and not from underflow.
    const std::string smallest = "0." + std::string(279, '0') + "1";
    EXPECT_EQ(dct::ParseStep(smallest), dct::kSmallestStep);
    EXPECT_EQ(dct::ParseStep("0." + std::string(280, '0') + "1"), std::nullopt);
}

} // namespace
