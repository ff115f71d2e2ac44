/*
 * Turns a lesson into a tree of nodes, with no text output and no check of the values. WriteLesson
 * starts with the fields that need no test, appends the optional ones that are set, and ends with
 * the windows. The helpers above it each turn one kind of value into a node, and the variants
 * among them are tested one alternative at a time.
 */
#include "lesson_file/lesson_write.h"

#include "lesson_file/base64.h"
#include "lesson_file/lesson_words.h"

#include <string>

namespace lesson_file {

namespace {

Node Number(double value)
{
    return {value};
}

Node Word(std::string_view text)
{
    return {std::string(text)};
}

// Takes vectors and arrays alike; each element becomes a double, the one number type a Node holds.
template <class Values>
Node List(const Values& values)
{
    NodeList list;
    for (const auto value : values)
        list.push_back(Number(static_cast<double>(value)));
    return {std::move(list)};
}

// A quality of 50 gives {"quality": 50}, a step of 16 gives {"step": 16}; whatever is neither
// becomes the plain word "off".
Node QuantisationNode(const dct::Quantisation& quantisation)
{
    if (const auto* quality = std::get_if<dct::QualityQuantisation>(&quantisation))
        return {NodeFields{{field::kQuality, Number(quality->quality)}}};
    if (const auto* step = std::get_if<dct::StepQuantisation>(&quantisation))
        return {NodeFields{{field::kStep, Number(step->step)}}};
    return Word(kOffWord);
}

Node TargetNode(const BuildTarget& target)
{
    if (const auto* shape = std::get_if<dct::ExampleShape>(&target)) {
        // A new shape needs its entry in kShapeWords: without one it falls through to the last
        // return.
        for (const auto& [known, word] : kShapeWords) {
            if (known == *shape)
                return Word(word);
        }
    }
    // Frequency 3 becomes "cosine 3".
    if (const auto* cosine = std::get_if<CosineTarget>(&target))
        return Word(std::string(kCosineWord) + std::to_string(cosine->frequency));
    if (const auto* row = std::get_if<SampleRow>(&target))
        return List(*row);
    return Word(kMainSamplesWord);
}

Node PictureNode(const PictureSource& picture)
{
    if (const auto* builtIn = std::get_if<BuiltInPicture>(&picture))
        return {NodeFields{{field::kBuiltIn, Word(block::TestImageName(builtIn->image))}}};
    if (std::holds_alternative<BuiltInColourPicture>(picture))
        return {NodeFields{{field::kBuiltIn, Word(kColourStrokesWord)}}};
    if (const auto* file = std::get_if<PictureFile>(&picture))
        return {NodeFields{{field::kFile, Word(file->path)}}};
    // The last alternative left: std::get throws for any other, so a new kind of picture needs its
    // own branch above. Having "bytes" beside "file" sets this one apart from a PictureFile.
    const auto& embedded = std::get<EmbeddedPicture>(picture);
    return {NodeFields{{field::kFile, Word(embedded.name)}, {field::kBytes, Word(Base64Text(embedded.bytes))}}};
}

} // namespace

Node WriteLesson(const Lesson& lesson)
{
    NodeFields fields{
        {field::kFormat, Word(kFormatName)},
        {field::kVersion, Number(VersionOf(lesson))},
        {field::kSamples, List(lesson.samples)},
        {field::kCount, Number(lesson.count)},
        {field::kShowAll, {lesson.showAll}},
        {field::kQuantise, QuantisationNode(lesson.quantisation)},
        {field::kTarget, TargetNode(lesson.target)},
        {field::kPicture, PictureNode(lesson.picture)},
        {field::kBlock, List(std::array<int, 2>{lesson.block.col, lesson.block.row})},
        {field::kQuality, Number(lesson.quality)},
    };
    // An optional field that is not set is left out of the tree, not written as null.
    if (lesson.table)
        fields.emplace_back(field::kTable, List(*lesson.table));
    if (lesson.comparedQualities)
        fields.emplace_back(field::kComparedQualities, List(*lesson.comparedQualities));
    if (lesson.colour)
        fields.emplace_back(field::kColour, Word(block::ChromaSamplingName(*lesson.colour)));
    NodeList windows;
    for (const std::string& id : lesson.windows)
        windows.push_back(Word(id));
    // Added even when no window is listed, as an empty list.
    fields.emplace_back(field::kWindows, Node{std::move(windows)});
    return {std::move(fields)};
}

} // namespace lesson_file
