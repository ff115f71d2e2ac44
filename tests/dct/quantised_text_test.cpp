/*
 * Checks the text made from a quantised row of samples: one line per coefficient, with five
 * tab-separated fields for the coefficient, the setting's step, the step applied to the row, the
 * level, and the level times the row step. Samples pass through ModelOf and QuantiseRow under a
 * quality or a plain step, then the text is compared whole or cut up by FieldsOf, with Number
 * reading fields back as doubles. Printed steps also go back through ParseStep, which must return
 * the same double. The tests share no state, so their order does not matter.
 */
#include "model_state.h"
#include "dct/quantisation_parse.h"
#include "dct/quantised_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> FieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    // Two tabs in a row give an empty field, but an empty line gives no fields and a tab at the
    // end adds none.
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

double Number(const std::string& text)
{
    double value = 0.0;
    // from_chars ignores the locale and skips no leading space, so a decimal comma or padding
    // stops it before the end of the text. If nothing can be read, value stays 0.0.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

TEST(QuantisedCoefficientsText, TheImageRowAtQualityFiftyWorkedOutSeparately)
{
    // The last three quotients are small and two of them negative: their
    // levels and values print without a sign.
    EXPECT_EQ(dct::QuantisedCoefficientsText(dct::QuantiseRow(ModelOf({52, 55, 61, 66, 70, 61, 64, 73}), dct::QualityQuantisation{50})),
        "-184.5549\t16\t5.6569\t-33\t-186.6762\n"
        "-14.4300\t11\t3.8891\t-4\t-15.5563\n"
        "-5.6554\t10\t3.5355\t-2\t-7.0711\n"
        "-6.7414\t16\t5.6569\t-1\t-5.6569\n"
        "7.0711\t24\t8.4853\t1\t8.4853\n"
        "-3.0829\t40\t14.1421\t0\t0.0000\n"
        "-0.7189\t51\t18.0312\t0\t0.0000\n"
        "2.4132\t61\t21.5668\t0\t0.0000\n");
}

TEST(QuantisedCoefficientsText, ARowChecksWithACalculatorFromItsPrintedRowStep)
{
    // At a quality the table's step divides sqrt(8) times the coefficient, so
    // the row's coefficient is divided by the step over sqrt(8): -68.5894 over
    // 18.7383 is -3.66, level -4, and -4 times 18.7383 is -74.9533.
    const std::string text =
        dct::QuantisedCoefficientsText(dct::QuantiseRow(ModelOf({20, 30, 40, 200, 210, 220, 60, 50}), dct::QualityQuantisation{15}));
    EXPECT_EQ(FieldsOf(text.substr(0, text.find('\n'))),
        (std::vector<std::string>{"-68.5894", "53", "18.7383", "-4", "-74.9533"}));

    const dct::SampleBlock rows[] = {{20, 30, 40, 200, 210, 220, 60, 50}, {52, 55, 61, 66, 70, 61, 64, 73},
                                {255, 0, 255, 0, 255, 0, 255, 0}, {0, 0, 0, 0, 255, 255, 255, 255}};
    // A quality prints two different steps, such as 16 and 5.6569, while a plain step prints the
    // same number twice. Dividing by the third field therefore works for both kinds.
    const dct::Quantisation settings[] = {dct::QualityQuantisation{1}, dct::QualityQuantisation{15}, dct::QualityQuantisation{50},
                                     dct::QualityQuantisation{100}, dct::StepQuantisation{7}, dct::StepQuantisation{0.3}};
    for (const dct::SampleBlock& samples : rows)
        for (const dct::Quantisation& setting : settings) {
            std::istringstream lines(dct::QuantisedCoefficientsText(*dct::QuantiseRow(ModelOf(samples), setting)));
            for (std::string line; std::getline(lines, line);) {
                const auto fields = FieldsOf(line);
                // Fatal, because the lines below index up to fields[4].
                ASSERT_EQ(fields.size(), 5u) << line;
                const double coefficient = Number(fields[0]);
                const double rowStep = Number(fields[2]);
                const double level = Number(fields[3]);
                // Four decimals of the coefficient and of the row's step move
                // the quotient by no more than this.
                EXPECT_LE(std::fabs(coefficient / rowStep - level), 0.5 + 1e-4 * (1 + std::fabs(coefficient)) / rowStep)
                    << line;
                // The row step is printed to within 5e-5, an error the level multiplies. For level
                // -33, -33 times 5.6569 is -186.6777 against the printed -186.6762: 0.0015 apart,
                // where 0.00175 is allowed.
                EXPECT_NEAR(level * rowStep, Number(fields[4]), 1e-4 + std::fabs(level) * 5e-5) << line;
            }
        }
}

TEST(QuantisedCoefficientsText, StepsPrintWholeInTheFewestPlainDigitsThatReadBackAsThem)
{
    const struct {
        const char* typed;
        // Null means ParseStep must refuse the typed text.
        const char* printed;
    } cases[] = {
        {"12", "12"}, {"12.5", "12.5"}, {"0.25", "0.25"}, {"10000", "10000"}, {"0.1", "0.1"},
        {"1234567", nullptr}, // refused: above the limit
        {"1234.5678", "1234.5678"}, {"123.456789", "123.456789"}, {"0.0001", "0.0001"}, {"0.00001", "0.00001"},
        {"0.0000001", "0.0000001"}, {"0.000000000001", "0.000000000001"},
        // More digits than a double holds: the shortest text of the same double.
        {"0.10000000000000000555", "0.1"}, {"9999.99999999999999999", "10000"},
        {"3.14159265358979323846", "3.141592653589793"},
    };
    for (const auto& c : cases) {
        const auto step = dct::ParseStep(c.typed);
        // Past this check a step that parsed has a non-null printed text, which the strings built
        // below rely on.
        ASSERT_EQ(step.has_value(), c.printed != nullptr) << c.typed;
        if (!step)
            continue;
        // Samples of 128 equal the level shift, so every coefficient is zero and only the two step
        // fields vary between cases.
        const std::string text = dct::QuantisedCoefficientsText(dct::QuantiseRow(ModelOf(dct::SampleBlock{128, 128, 128, 128, 128, 128, 128, 128}), dct::StepQuantisation{*step}));
        EXPECT_EQ(FieldsOf(text.substr(0, text.find('\n'))), (std::vector<std::string>{"0.0000", c.printed, c.printed, "0", "0.0000"}))
            << c.typed;
        EXPECT_EQ(dct::ParseStep(c.printed), step) << c.typed;
    }
}

TEST(QuantisedCoefficientsText, TheSmallestStepPrintsAsThePlainDecimalTheOptionTakes)
{
    // This is 1e-280, written out in 282 characters.
    const auto step = dct::ParseStep("0." + std::string(279, '0') + "1");
    ASSERT_TRUE(step.has_value());
    const std::string text = dct::QuantisedCoefficientsText(dct::QuantiseRow(ModelOf(dct::SampleBlock{128, 128, 128, 128, 128, 128, 128, 128}), dct::StepQuantisation{*step}));
    const std::string printed = FieldsOf(text.substr(0, text.find('\n'))).at(1);
    // An exponent's letter or sign would be found here; ParseStep below then checks the value.
    EXPECT_EQ(printed.find_first_not_of("0123456789."), std::string::npos) << printed;
    EXPECT_EQ(dct::ParseStep(printed), step);
}

TEST(QuantisedCoefficientsText, HugeLevelsPrintWholeWithoutAPointOrExponent)
{
    // The first coefficient is (2147483645 - 8 * 128) / sqrt(8), about 7.6e8. Over a step of 1e-12
    // that is a level near 7.6e20, past the 9.2e18 of a signed 64-bit integer.
    const DctModel model = ModelOf({-2147483648.0, 2147483647.0, -2147483648.0, 2147483647.0, 0, 1, -1, 2147483647.0});
    const std::string text = dct::QuantisedCoefficientsText(dct::QuantiseRow(model, dct::StepQuantisation{1e-12}));
    std::istringstream lines(text);
    int k = 0;
    for (std::string line; std::getline(lines, line); ++k) {
        const auto fields = FieldsOf(line);
        ASSERT_EQ(fields.size(), 5u) << k;
        // Kept as text, since Number would accept an exponent and hide it.
        const std::string& level = fields[3];
        EXPECT_EQ(level.find_first_not_of("-0123456789"), std::string::npos) << k << ": " << level;
        EXPECT_GE(level.size(), 19u) << k << ": " << level; // beyond what 64 bits hold, for these samples
    }
    EXPECT_EQ(k, dct::kBlockLength);
    // getline returns the same last line with or without its newline, so the ending is checked on
    // the text itself.
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

} // namespace
