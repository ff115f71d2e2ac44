// Shares of energy that lie exactly on a half of the last printed digit:
// the DCT's and the DFT's first real number keep (sum s)^2 / (8 sum s^2), and
// the DFT's first seven everything but |X_4|^2 = (sum (-1)^j s_j)^2 / 8.
#include "dct/comparison_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Field column (1 the DCT, 2 the DFT) of line N of the worksheet.
std::string Field(const std::string& text, int n, int column)
{
    std::istringstream lines(text);
    std::string line;
    for (int i = 0; i < n; ++i)
        std::getline(lines, line);
    std::istringstream fields(line);
    std::string field;
    for (int i = 0; i <= column; ++i)
        std::getline(fields, field, '\t');
    return field;
}

TEST(CompactionWorksheet, SharesOnAHalfRoundAwayFromZero)
{
    const struct {
        dct::SampleBlock samples;
        int n;
        int column;
        const char* printed;
    } cases[] = {
        {{106, 60, 102, 75, 83, 73, 167, 34}, 1, 1, "54.68"}, // 54.675
        {{106, 60, 102, 75, 83, 73, 167, 34}, 1, 2, "54.68"},
        {{106, 60, 102, 75, 83, 73, 167, 34}, 2, 2, "54.68"}, // an even count keeps no more
        {{218, 80, 117, 218, 181, 9, 62, 135}, 1, 1, "0.01"}, // 0.005
        {{218, 80, 117, 218, 181, 9, 62, 135}, 1, 2, "0.01"},
        {{54, 172, 48, 66, 154, 56, 168, 6}, 7, 2, "95.20"},  // 95.195
        {{62, 184, 233, 59, 145, 177, 84, 192}, 7, 2, "96.98"}, // 96.975
        {{123, 67, 132, 228, 215, 77, 238, 168}, 7, 2, "90.63"}, // 90.625
        {{54, 172, 48, 66, 154, 56, 168, 6}, 1, 1, "28.13"},  // 28.125
    };
    for (const auto& c : cases)
        EXPECT_EQ(Field(dct::CompactionWorksheetText(c.samples), c.n, c.column), c.printed)
            << c.samples[0] << "..., N = " << c.n << ", column " << c.column;
}

TEST(CompactionWorksheet, SamplesNoFieldGivesKeepTheComputedShare)
{
    // Not whole: the share is printed from the double as it always was.
    const std::string text = dct::CompactionWorksheetText({10.5, 20, 30, 40, 50, 60, 70, 80});
    EXPECT_EQ(Field(text, 8, 1), "100.00");
    EXPECT_EQ(Field(text, 8, 2), "100.00");
}

} // namespace
