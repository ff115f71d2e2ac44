/*
 * Checks that a column and a row are read from text only when the whole of it has that form.
 */
#include "options/option_values.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseBlockPlace, TakesColumnCommaRow)
{
    // A leading zero keeps a number decimal, so 017 is 17 and not octal 15. The largest int still
    // passes, and one more is refused below.
    const struct {
        const char* text;
        int col;
        int row;
    } good[] = {{"0,0", 0, 0}, {"3,17", 3, 17}, {"017,2", 17, 2}, {"2147483647,0", 2147483647, 0}};
    for (const auto& c : good) {
        const auto place = options::ParseBlockPlace(c.text);
        ASSERT_TRUE(place) << c.text;
        EXPECT_EQ(place->col, c.col) << c.text;
        EXPECT_EQ(place->row, c.row) << c.text;
    }
    for (const char* text : {"", ",", "3", "3,", ",3", "-1,0", "0,-1", "1,2,3", "1;2", " 1,2", "1, 2", "1,2 ",
                             "1.5,2", "2147483648,0", "+1,2"})
        EXPECT_EQ(options::ParseBlockPlace(text), std::nullopt) << '"' << text << '"';
}

} // namespace
