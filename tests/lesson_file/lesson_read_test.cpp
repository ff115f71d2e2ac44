/*
 * Takes lessons through WriteLesson into a tree of Nodes and back through ReadLesson, and checks
 * that the same lesson comes out or that a broken tree is refused with the field at fault.
 * ReadBack and ExpectSame carry the round trip; WithField and InColourVersion make the broken
 * trees by replacing one field in the tree of a start lesson. The tests work on the trees
 * themselves, so no file on disk comes into it.
 */
#include "lesson_file/lesson_read.h"
#include "lesson_file/lesson_write.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace lesson_file;

namespace {

// The window names ReadLesson is given to accept; imageBlock below is refused because the list
// spells it image_block.
const std::vector<std::string> kIds{"basis", "dct_dft", "image_block", "build_signal", "quantise", "compare"};

// Turns the choice into text so that two of different kinds can be compared and a mismatch is
// readable in the test's output. std::to_string writes a step with six decimals, so equal texts
// don't prove equal steps.
std::string QuantisationText(const dct::Quantisation& q)
{
    if (const auto* quality = std::get_if<dct::QualityQuantisation>(&q))
        return "quality " + std::to_string(quality->quality);
    if (const auto* step = std::get_if<dct::StepQuantisation>(&q))
        return "step " + std::to_string(step->step);
    return "off";
}

void ExpectSame(const Lesson& got, const Lesson& want)
{
    EXPECT_EQ(got.samples, want.samples);
    EXPECT_EQ(got.count, want.count);
    EXPECT_EQ(got.showAll, want.showAll);
    EXPECT_EQ(QuantisationText(got.quantisation), QuantisationText(want.quantisation));
    // The texts above read "step 0.300000" both for 0.3 and for 0.1 + 0.2, so the steps are
    // compared again as doubles. If got holds another kind, std::get throws and the test fails
    // there.
    if (const auto* step = std::get_if<dct::StepQuantisation>(&want.quantisation)) {
        EXPECT_EQ(std::get<dct::StepQuantisation>(got.quantisation).step, step->step);
    }
    EXPECT_EQ(got.target, want.target);
    EXPECT_EQ(got.picture, want.picture);
    EXPECT_EQ(got.block.col, want.block.col);
    EXPECT_EQ(got.block.row, want.block.row);
    EXPECT_EQ(got.quality, want.quality);
    EXPECT_EQ(got.table, want.table);
    EXPECT_EQ(got.comparedQualities, want.comparedQualities);
    EXPECT_EQ(got.colour, want.colour);
    EXPECT_EQ(got.windows, want.windows);
}

Lesson ReadBack(const Lesson& lesson)
{
    const LessonReading reading = ReadLesson(WriteLesson(lesson), kIds);
    EXPECT_FALSE(reading.refusal) << reading.refusal->field << ": " << reading.refusal->reason;
    // After a refusal a start lesson is returned, so the caller's comparison still runs instead of
    // the test ending on an empty optional.
    return reading.lesson.value_or(Lesson{});
}

// The written tree of a start lesson with one field given instead.
Node WithField(const std::string& name, Node value)
{
    Node document = WriteLesson(Lesson{});
    auto& fields = std::get<NodeFields>(document.value);
    // The old entry goes first, so the name occurs once in the tree. A name the lesson doesn't
    // have, such as brightness, removes nothing and is simply added, which is how unknown fields
    // are tried.
    std::erase_if(fields, [&](const auto& field) { return field.first == name; });
    fields.emplace_back(name, std::move(value));
    return document;
}

Node Numbers(std::initializer_list<double> values)
{
    NodeList list;
    for (const double v : values)
        list.push_back({v});
    return {list};
}

Node Object(NodeFields fields)
{
    return {std::move(fields)};
}

// The same in the version that has the colour choice.
Node InColourVersion(const std::string& name, Node value)
{
    Node document = WithField(name, std::move(value));
    // The tree of a start lesson says version 1, where a colour field is refused even with a valid
    // value. Raising it to 2 leaves the value itself as the reason for refusal. A version passed
    // in as the field would be overwritten here.
    for (auto& [field, node] : std::get<NodeFields>(document.value))
        if (field == "version")
            node = {2.0};
    return document;
}

} // namespace

TEST(LessonFile, EveryFieldChangedFromItsStartComesBack)
{
    block::StepTable table{};
    table.fill(7);
    // One step unlike the rest, at the very end, shows up a table that comes back shortened or in
    // another order.
    table[63] = 255;
    // The lowest int is written as -2147483647 - 1 because 2147483648 alone doesn't fit an int.
    // The embedded picture gives its length, 6, since the zero byte among its contents would
    // otherwise end the string early.
    const struct {
        const char* field;
        std::function<void(Lesson&)> change;
    } cases[] = {
        {"samples", [](Lesson& l) { l.samples = {-2147483647 - 1, 2147483647, 0, 1, 2, 3, 4, 255}; }},
        {"count", [](Lesson& l) { l.count = 1; }},
        {"showAll", [](Lesson& l) { l.showAll = true; }},
        {"quantise quality", [](Lesson& l) { l.quantisation = dct::QualityQuantisation{17}; }},
        // A step no decimal text of few digits holds: it comes back bit for bit.
        {"quantise step", [](Lesson& l) { l.quantisation = dct::StepQuantisation{0.1 + 0.2}; }},
        {"target cosine", [](Lesson& l) { l.target = CosineTarget{7}; }},
        {"target shape", [](Lesson& l) { l.target = dct::ExampleShape::Alternating; }},
        {"target main", [](Lesson& l) { l.target = MainSamplesTarget{}; }},
        {"target row", [](Lesson& l) { l.target = SampleRow{9, 8, 7, 6, 5, 4, 3, 2}; }},
        {"picture built in", [](Lesson& l) { l.picture = BuiltInPicture{block::TestImage::Strokes}; }},
        {"picture built in colour", [](Lesson& l) { l.picture = BuiltInColourPicture{}; }},
        {"picture file", [](Lesson& l) { l.picture = PictureFile{"pictures/photo é.png"}; }},
        {"picture embedded", [](Lesson& l) { l.picture = EmbeddedPicture{"photo.png", std::string("\x89PNG\0\xff", 6)}; }},
        {"block", [](Lesson& l) { l.block = {12, 7}; }},
        {"quality", [](Lesson& l) { l.quality = 100; }},
        {"table", [&table](Lesson& l) { l.table = table; }},
        {"comparedQualities", [](Lesson& l) { l.comparedQualities = {{100, 1, 33, 5}}; }},
        {"windows", [](Lesson& l) { l.windows = {"basis", "quantise"}; }},
        {"colour 4:4:4", [](Lesson& l) { l.colour = block::ChromaSampling::Full; }},
        {"colour 4:2:0", [](Lesson& l) { l.colour = block::ChromaSampling::HalfEachWay; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh lesson for each case keeps the other fields at their start values, so a failure
        // belongs to the field named in the trace.
        Lesson lesson;
        c.change(lesson);
        ExpectSame(ReadBack(lesson), lesson);
    }
}

// A grey lesson stays a file of the first version, which every earlier
// program opens; only a colour one, or one on the built-in colour picture,
// needs the version that has them.
TEST(LessonFile, OnlyAColourLessonIsWrittenInTheColourVersion)
{
    Lesson colour;
    colour.colour = block::ChromaSampling::HalfAcross;
    Lesson colourStrokes;
    colourStrokes.picture = BuiltInColourPicture{};
    for (const Lesson& lesson : {Lesson{}, colour, colourStrokes}) {
        const Node document = WriteLesson(lesson);
        // The built-in colour picture raises the version on its own: that lesson is written as
        // version 2 but has no colour field, since its colour choice is empty.
        const bool second = lesson.colour || std::holds_alternative<BuiltInColourPicture>(lesson.picture);
        EXPECT_EQ(std::get<double>(document.Field("version")->value), second ? 2.0 : 1.0);
        ASSERT_EQ(document.Field("colour") != nullptr, lesson.colour.has_value());
        if (lesson.colour) {
            EXPECT_EQ(std::get<std::string>(document.Field("colour")->value), "4:2:2");
        }
    }
}

TEST(LessonFile, FieldsLeftOutKeepTheirStartValues)
{
    const Node bare{NodeFields{{"format", {std::string(kFormatName)}}, {"version", {1.0}}}};
    const LessonReading reading = ReadLesson(bare, kIds);
    ASSERT_TRUE(reading.lesson);
    ExpectSame(*reading.lesson, Lesson{});
}

TEST(LessonFile, AFileBreakingARuleIsRefusedNamingTheField)
{
    NodeList sixtyFour(64, Node{1.0});
    // The list keeps its full 64 steps, so the 0 at index 40 is the one reason left to refuse it.
    NodeList tableWithZero = sixtyFour;
    tableWithZero[40] = {0.0};
    // The name expected is the path to the value at fault: quantise.quality for a quality of 101,
    // but plain quantise when quality and step are both given, as neither is wrong by itself. It
    // is empty where the document as a whole isn't a lesson file. Several values sit just past a
    // limit, such as 2147483648 for a sample, one more than an int holds.
    const struct {
        Node document;
        const char* field;
    } cases[] = {
        {Node{NodeList{}}, ""},
        {WithField("format", {std::string("another program")}), ""},
        {WithField("version", {3.0}), "version"},
        {WithField("version", {0.0}), "version"},
        // A field of a later version than the file says it is.
        {WithField("colour", {std::string("4:2:0")}), "colour"},
        {WithField("version", {std::string("1")}), "version"},
        {WithField("brightness", {true}), "brightness"},
        {WithField("samples", Numbers({1, 2, 3, 4, 5, 6, 7})), "samples"},
        {WithField("samples", Numbers({1, 2, 3, 4, 5, 6, 7, 0.5})), "samples"},
        {WithField("samples", Numbers({1, 2, 3, 4, 5, 6, 7, 2147483648.0})), "samples"},
        {WithField("count", {0.0}), "count"},
        {WithField("count", {9.0}), "count"},
        {WithField("showAll", {1.0}), "showAll"},
        {WithField("quantise", {std::string("on")}), "quantise"},
        {WithField("quantise", Object({{"quality", {101.0}}})), "quantise.quality"},
        {WithField("quantise", Object({{"step", {0.0}}})), "quantise.step"},
        {WithField("quantise", Object({{"step", {10000.5}}})), "quantise.step"},
        {WithField("quantise", Object({{"quality", {5.0}}, {"step", {5.0}}})), "quantise"},
        {WithField("buildSignalTarget", {std::string("cosine 8")}), "buildSignalTarget"},
        {WithField("buildSignalTarget", Numbers({1, 2})), "buildSignalTarget"},
        {WithField("picture", Object({{"builtIn", {std::string("lena")}}})), "picture.builtIn"},
        // The built-in colour picture came with the colour choice.
        {WithField("picture", Object({{"builtIn", {std::string("colour strokes")}}})), "picture.builtIn"},
        {WithField("picture", Object({{"file", {std::string("")}}})), "picture.file"},
        {WithField("picture", Object({{"file", {std::string("a.png")}}, {"bytes", {std::string("!!!!")}}})),
         "picture.bytes"},
        {WithField("picture", Object({{"file", {std::string("a.png")}}, {"size", {1.0}}})), "picture.size"},
        {WithField("block", Numbers({-1, 0})), "block"},
        {WithField("quality", {0.0}), "quality"},
        {WithField("table", Node{tableWithZero}), "table"},
        {WithField("table", Node{NodeList(63, Node{1.0})}), "table"},
        {WithField("comparedQualities", Numbers({90, 50, 20})), "comparedQualities"},
        {WithField("comparedQualities", Numbers({90, 50, 20, 0})), "comparedQualities"},
        {WithField("windows", Node{NodeList{{std::string("imageBlock")}}}), "windows"},
        {InColourVersion("colour", {std::string("4:1:1")}), "colour"},
        {InColourVersion("colour", {std::string("Grey")}), "colour"},
        {InColourVersion("colour", {1.0}), "colour"},
    };
    for (const auto& c : cases) {
        const LessonReading reading = ReadLesson(c.document, kIds);
        ASSERT_TRUE(reading.refusal) << c.field;
        EXPECT_FALSE(reading.lesson);
        EXPECT_EQ(reading.refusal->field, c.field);
        EXPECT_FALSE(reading.refusal->reason.empty());
    }
}
