#include "dct/signal_extension.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ExtensionCase {
    const char* name;
    dct::ExtendedRow (*extend)(const dct::SampleBlock&);
    dct::ExtendedRow expected;
};

// Every value differs, so a mirror off by one or a block in the wrong
// direction shows.
const dct::SampleBlock kRow{10, 11, 12, 13, 14, 15, 16, 17};

void PrintTo(const ExtensionCase& c, std::ostream* out)
{
    *out << c.name;
}

class Extension : public testing::TestWithParam<ExtensionCase> {};

TEST_P(Extension, SpansThreeBlocksWithTheRowInTheMiddle)
{
    EXPECT_EQ(GetParam().extend(kRow), GetParam().expected) << GetParam().name;
    EXPECT_EQ(dct::kExtensionStart + dct::kBlockLength, 0);
}

INSTANTIATE_TEST_SUITE_P(BothViews, Extension,
    testing::Values(
        // 17 then 10 at each edge: the jump the DFT sees.
        ExtensionCase{"periodic", dct::PeriodicExtension,
            {10, 11, 12, 13, 14, 15, 16, 17, 10, 11, 12, 13, 14, 15, 16, 17, 10, 11, 12, 13, 14, 15, 16, 17}},
        // Each end meets itself: 10 beside 10, 17 beside 17.
        ExtensionCase{"mirrored", dct::MirroredExtension,
            {17, 16, 15, 14, 13, 12, 11, 10, 10, 11, 12, 13, 14, 15, 16, 17, 17, 16, 15, 14, 13, 12, 11, 10}}),
    [](const testing::TestParamInfo<ExtensionCase>& test) { return std::string(test.param.name); });

} // namespace
