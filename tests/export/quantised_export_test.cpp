// text.txt of a quantised row is the ordinary file of the quantised model.
#include "export/export.h"
#include "model_state.h"
#include "dct/quantisation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(QuantisedExport, AFlatRowOnACoarseStepRebuildsAtTheDequantisedLevel)
{
    // C_0 = 2 sqrt(8) has level 1 at step 4: the row rebuilds as 128 + sqrt(2)
    // everywhere, beside the samples as they are.
    const DctModel model = ModelOf({130, 130, 130, 130, 130, 130, 130, 130});
    const auto lines = LinesOf(files::RebuiltSignalText(dct::QuantisedModel(model, dct::StepQuantisation{4})));
    ASSERT_EQ(lines.size(), 71u);
    EXPECT_EQ(lines[0], "129.414214\t0.000000\t130.000000\t0\r");
    EXPECT_EQ(lines[7], "129.414214\t0.700000\t130.000000\t7\r");
    EXPECT_EQ(lines[70], "129.414214\t7.000000\r");
    // Off, the same samples give back the file of the row itself.
    EXPECT_EQ(files::RebuiltSignalText(dct::QuantisedModel(model, dct::Quantisation{})),
              files::RebuiltSignalText(model));
}

TEST(QuantisedExport, TheCountStillChoosesTheFirstDequantisedCoefficients)
{
    // The image row at quality 50 keeps C_0 at -33 * 16 / sqrt(8) =
    // -186.676190: with one coefficient the row is 128 - 66 = 62 everywhere.
    const DctModel model = ModelOf({52, 55, 61, 66, 70, 61, 64, 73}, 1);
    const auto lines = LinesOf(files::RebuiltSignalText(dct::QuantisedModel(model, dct::QualityQuantisation{50})));
    ASSERT_EQ(lines.size(), 71u);
    EXPECT_EQ(lines[0], "62.000000\t0.000000\t52.000000\t0\r");
    EXPECT_EQ(lines[35], "62.000000\t3.500000\r");
}

} // namespace
