/*
 * Checks how start values travel from text to a model. The option parsers turn text into numbers
 * or refuse it, ApplyToModel puts a StartState into the model and reports captions, and
 * WindowCanOpen decides from a flag and an environment lookup. The parser tests need no model; the
 * fixture gives each model test a fresh model and recorder.
 */
#include "captions_recorder.h"
#include "options/option_values.h"
#include "dct/number_text.h"
#include "options/start_state.h"
#include "options/window_display.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(ParseCount, TakesOneToEightAndNothingElse)
{
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(options::ParseCount(std::to_string(n)), n);
    EXPECT_EQ(options::ParseCount("08"), 8);
    for (const char* text : {"", "0", "9", "-1", "+3", " 3", "3 ", "3x", "0x3", "99999999999", "\xd9\xa3"})
        EXPECT_EQ(options::ParseCount(text), std::nullopt) << '"' << text << '"';
}

TEST(ParsePlotSize, TakesWidthByHeight)
{
    // Either letter case of the separator counts, and each side runs from 1 to 10000; 10001x1 and
    // 427x0 below fall just outside.
    const struct {
        const char* text;
        int width;
        int height;
    } good[] = {{"427x244", 427, 244}, {"1X1", 1, 1}, {"10000x10000", 10000, 10000}, {"080x80", 80, 80}};
    for (const auto& c : good) {
        const auto size = options::ParsePlotSize(c.text);
        ASSERT_TRUE(size) << c.text;
        EXPECT_EQ(size->width, c.width) << c.text;
        EXPECT_EQ(size->height, c.height) << c.text;
    }
    for (const char* text : {"", "x", "427", "427x", "x244", "0x244", "427x0", "10001x1", "-4x4", "4x-4", "4*4",
                             "4x4x4", " 4x4", "4x4 ", "4 x4", "4.5x4", "99999999999x1"})
        EXPECT_EQ(options::ParsePlotSize(text), std::nullopt) << '"' << text << '"';
}

// Returns the samples of a list that must parse whole. The check is an EXPECT, so a refused piece
// fails the test but the samples are still compared.
std::vector<std::int32_t> Samples(std::string_view text)
{
    const options::SampleList list = options::ParseSampleList(text);
    EXPECT_EQ(list.rejected, std::nullopt) << text;
    return list.samples;
}

TEST(ParseSampleList, ReadsEachPieceAsASampleField)
{
    EXPECT_EQ(Samples("1,2,3"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Samples("  -7,$10,0x1f,X1f,+0012"), (std::vector<std::int32_t>{-7, 16, 31, 31, 12}));
    // $80000000 is read as a 32-bit pattern and gives the lowest value. That value is written as
    // -2147483647 - 1 because 2147483648 does not fit in an int.
    EXPECT_EQ(Samples("2147483647,-2147483648,$80000000"),
              (std::vector<std::int32_t>{2147483647, -2147483647 - 1, -2147483647 - 1}));
    EXPECT_EQ(Samples("5"), std::vector<std::int32_t>{5});
}

TEST(ParseSampleList, NamesTheFirstPieceThatIsNoInteger)
{
    // Blanks may lead a piece but not follow it, so 2 with a space after it is refused. An empty
    // rejected text is still a refusal; nullopt is what says that the whole list was read.
    const struct {
        const char* list;
        const char* rejected;
    } cases[] = {
        {"1,2,abc,4", "abc"}, {"1,2 ,3", "2 "}, {"1,,3", ""}, {"1,2,", ""},
        {"", ""}, {"1;2", "1;2"}, {"2147483648", "2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(options::ParseSampleList(c.list).rejected, c.rejected) << c.list;
}

class StartStateTest : public ::testing::Test {
protected:
    DctModel model;
    CaptionsRecorder captions;
};

TEST_F(StartStateTest, NothingGivenComputesTheUsualStart)
{
    options::ApplyToModel({}, model, captions);
    EXPECT_EQ(model.Samples, (std::array<double, dct::kBlockLength>{}));
    EXPECT_EQ(model.CoefficientCount, 8);
    // Each sample is shifted by 128 first, so eight zeros give -128 · 8 / sqrt 8 = -362.0387.
    EXPECT_EQ(captions.captions[0], "-362.0387");
}

TEST_F(StartStateTest, SamplesAndCountReachTheModel)
{
    options::StartState start;
    start.samples = {{100, 120, 140, 160, 180, 200, 220, -2147483647 - 1}};
    start.count = 1;
    options::ApplyToModel(start, model, captions);
    EXPECT_EQ(model.Samples[0], 100.0);
    EXPECT_EQ(model.Samples[7], -2147483648.0);
    EXPECT_EQ(model.CoefficientCount, 1);
    // Coefficient 0 of the shifted samples, so the rebuilt signal is their mean.
    EXPECT_DOUBLE_EQ(EvaluateIDCT(model, 3.3), (100 + 120 + 140 + 160 + 180 + 200 + 220 - 2147483648.0) / 8);
    EXPECT_EQ(captions.calls, dct::kBlockLength);
}

TEST(WindowCanOpen, NeedsADisplayOrAPlatform)
{
    const struct {
        bool platformAsked;
        std::map<std::string, std::string> environment;
        bool canOpen;
    } cases[] = {
        {false, {}, false},
        {false, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, false},
        {false, {{"DISPLAY", ":0"}}, true},
        {false, {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {false, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {true, {}, true},
    };
    for (const auto& c : cases) {
        // An absent variable gives nullptr and an empty one an empty string; neither lets a window
        // open. The returned pointer leads into the case's own map, which outlives the call.
        const options::Environment environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(options::WindowCanOpen(c.platformAsked, environment), c.canOpen)
            << "platform asked: " << c.platformAsked << ", variables set: " << c.environment.size();
    }
}

} // namespace
