// The worksheet texts as the command line prints them.
#include "dct/comparison_text.h"
#include "comma_decimals.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

const dct::SampleBlock kRamp{0, 36, 73, 109, 146, 182, 219, 255};
const dct::SampleBlock kFlat{128, 128, 128, 128, 128, 128, 128, 128};

struct TextCase {
    const char* name;
    std::string (*text)(const dct::SampleBlock&);
    dct::SampleBlock samples;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class WorksheetText : public testing::TestWithParam<TextCase> {};

TEST_P(WorksheetText, ReadsTheSameUnderACommaLocale)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(c.text(c.samples), c.expected) << c.name;
    const ScopedLocale german(kCommaDecimalLocaleName);
    ASSERT_TRUE(german.ok()) << kCommaDecimalLocaleName << " is missing; scripts/install-deps.sh generates it";
    EXPECT_EQ(c.text(c.samples), c.expected) << c.name << " under " << kCommaDecimalLocaleName;
}

INSTANTIATE_TEST_SUITE_P(Rows, WorksheetText,
    testing::Values(
        // The ramp's X_0 and X_4 print an imaginary part of "0.0000", not
        // a signed residue.
        TextCase{"dft_ramp", dct::DftWorksheetText, kRamp,
            "-1.4142\t0.0000\n"
            "-51.6188\t124.6188\n"
            "-51.6188\t51.6188\n"
            "-51.6188\t21.3812\n"
            "-50.9117\t0.0000\n"
            "-51.6188\t-21.3812\n"
            "-51.6188\t-51.6188\n"
            "-51.6188\t-124.6188\n"},
        TextCase{"dft_flat", dct::DftWorksheetText, kFlat,
            "0.0000\t0.0000\n0.0000\t0.0000\n0.0000\t0.0000\n0.0000\t0.0000\n"
            "0.0000\t0.0000\n0.0000\t0.0000\n0.0000\t0.0000\n0.0000\t0.0000\n"},
        // With three numbers the cosine keeps nearly all of the ramp, the
        // DFT two thirds: its edge jump spreads into every frequency.
        TextCase{"compaction_ramp", dct::CompactionWorksheetText, kRamp,
            "1\t0.00\t0.00\n"
            "2\t98.84\t0.00\n"
            "3\t98.84\t65.12\n"
            "4\t99.91\t65.12\n"
            "5\t99.91\t84.19\n"
            "6\t100.00\t84.19\n"
            "7\t100.00\t95.36\n"
            "8\t100.00\t100.00\n"},
        TextCase{"compaction_flat", dct::CompactionWorksheetText, kFlat,
            "1\t-\t-\n2\t-\t-\n3\t-\t-\n4\t-\t-\n5\t-\t-\n6\t-\t-\n7\t-\t-\n8\t-\t-\n"}),
    [](const testing::TestParamInfo<TextCase>& test) { return std::string(test.param.name); });

} // namespace
