/*
 * Turns a parsed document into a Lesson, or into a refusal naming the first field that breaks a
 * rule. ReadLesson calls Read, which checks format and version, then goes through the fields in
 * the document's order and gives each to the helper for its kind. The helpers either return a
 * checked value or call Refuse, whose exception ends the reading at once; ReadLesson catches it,
 * so a half-filled lesson never gets out. Fields that are absent leave the Lesson's defaults in
 * place.
 */
#include "lesson_file/lesson_read.h"

#include "dct/quantisation_parse.h"
#include "lesson_file/base64.h"
#include "lesson_file/lesson_words.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lesson_file {

namespace {

// Thrown inside the reader only, for the first field that breaks a rule.
struct Refused {
    // The field's name, with a dot before an inner one, and what is wrong with it; ReadLesson
    // passes it on as it is.
    LessonRefusal refusal;
};

// Never returns, so callers may use a pointer or optional right after the check that led here, and
// functions may end in a call to it.
[[noreturn]] void Refuse(const std::string& field, std::string reason)
{
    throw Refused{{field, std::move(reason)}};
}

std::string Range(long long min, long long max)
{
    return std::to_string(min) + " to " + std::to_string(max);
}

// A number that is whole and within [min, max], or nothing.
std::optional<long long> WholeIn(const Node& node, long long min, long long max)
{
    // Numbers arrive as doubles. The range is checked while the value is still a double, because
    // converting one that long long cannot hold is undefined; 3.0 passes as 3, 3.5 does not.
    const double* number = std::get_if<double>(&node.value);
    if (!number || !std::isfinite(*number) || std::trunc(*number) != *number || *number < static_cast<double>(min) ||
        *number > static_cast<double>(max))
        return std::nullopt;
    return static_cast<long long>(*number);
}

long long Whole(const Node& node, const std::string& field, long long min, long long max)
{
    const std::optional<long long> whole = WholeIn(node, min, max);
    if (!whole)
        Refuse(field, "not a whole number from " + Range(min, max));
    return *whole;
}

// Exactly N numbers, each within the same range. The range must fit Value, since the cast does not
// check it.
template <std::size_t N, class Value>
std::array<Value, N> WholeList(const Node& node, const std::string& field, long long min, long long max)
{
    const auto* list = std::get_if<NodeList>(&node.value);
    std::array<Value, N> values{};
    const std::string rule = "not a list of " + std::to_string(N) + " whole numbers from " + Range(min, max);
    if (!list || list->size() != N)
        Refuse(field, rule);
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<long long> whole = WholeIn((*list)[i], min, max);
        // Counted from 1 for the reader: a bad third number is reported as "number 3 is not".
        if (!whole)
            Refuse(field, rule + ": number " + std::to_string(i + 1) + " is not");
        values[i] = static_cast<Value>(*whole);
    }
    return values;
}

// The reference points into the node, so it holds only as long as the document does.
const std::string& Text(const Node& node, const std::string& field)
{
    const auto* text = std::get_if<std::string>(&node.value);
    if (!text)
        Refuse(field, "not a text");
    return *text;
}

// Refuses names outside the list but does not ask that the listed ones be there; which must be
// present, and together, is for the caller to check.
const NodeFields& Object(const Node& node, const std::string& field, const std::vector<const char*>& names)
{
    const auto* fields = std::get_if<NodeFields>(&node.value);
    if (!fields)
        Refuse(field, "not an object");
    for (const auto& [name, value] : *fields) {
        if (std::none_of(names.begin(), names.end(), [&name](const char* known) { return name == known; }))
            Refuse(field + "." + name, "not a field of " + field);
    }
    return *fields;
}

SampleRow Samples(const Node& node, const std::string& field)
{
    return WholeList<dct::kBlockLength, std::int32_t>(node, field, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
}

dct::Quantisation Quantisation(const Node& node)
{
    const std::string field = field::kQuantise;
    // Any other word falls through to the next check and is refused there, as a text is no object.
    if (const auto* word = std::get_if<std::string>(&node.value); word && *word == kOffWord)
        return dct::NoQuantisation{};
    if (!std::holds_alternative<NodeFields>(node.value))
        Refuse(field, "neither \"off\" nor an object with a quality or a step");
    const NodeFields& fields = Object(node, field, {field::kQuality, field::kStep});
    // An empty object and one with both fields are refused here, so front below is the only field
    // there is.
    if (fields.size() != 1)
        Refuse(field, "not one quality or one step");
    const auto& [name, value] = fields.front();
    if (name == field::kQuality)
        return dct::QualityQuantisation{static_cast<int>(Whole(value, field + "." + name, 1, 100))};
    // Object let through only two names, so this one is the step.
    const double* step = std::get_if<double>(&value.value);
    // Written as a negated "within" so that a NaN, for which every comparison is false, is refused
    // too.
    if (!step || !(*step >= dct::kSmallestStep && *step <= dct::kLargestStep))
        Refuse(field + "." + name, "not a step above 0 and at most 10000");
    return dct::StepQuantisation{*step};
}

BuildTarget Target(const Node& node)
{
    const std::string field = field::kTarget;
    // The kind of node decides: a list is a row of samples, a text one of the known words.
    if (std::holds_alternative<NodeList>(node.value))
        return Samples(node, field);
    const auto* word = std::get_if<std::string>(&node.value);
    if (word) {
        for (const auto& [shape, name] : kShapeWords) {
            if (*word == name)
                return shape;
        }
        if (*word == kMainSamplesWord)
            return MainSamplesTarget{};
        // Each allowed word is built and compared whole, so a frequency out of range, a leading
        // zero or an extra blank does not match.
        for (int k = dct::kLowestCosineFrequency; k <= dct::kHighestCosineFrequency; ++k) {
            if (*word == std::string(kCosineWord) + std::to_string(k))
                return CosineTarget{k};
        }
    }
    // Reached by an unknown word as well as by a node that is neither text nor list.
    Refuse(field, "not an example (flat, ramp, step, spike, alternating), \"cosine 1\" to \"cosine 7\", \"main "
                  "samples\" or a list of eight whole numbers");
}

// Nothing means grey here and is a valid answer; a wrong value does not return but is refused.
std::optional<block::ChromaSampling> Colour(const Node& node)
{
    const auto* word = std::get_if<std::string>(&node.value);
    if (word && *word == kGreyWord)
        return std::nullopt;
    if (word)
        if (const std::optional<block::ChromaSampling> sampling = block::ChromaSamplingNamed(*word))
            return sampling;
    Refuse(field::kColour, "not one of \"grey\", \"4:4:4\", \"4:2:2\" or \"4:2:0\"");
}

// The version matters only for the colour strokes; the other pictures are read alike in both.
PictureSource Picture(const Node& node, long long version)
{
    const std::string field = field::kPicture;
    const NodeFields& fields = Object(node, field, {field::kBuiltIn, field::kFile, field::kBytes});
    const Node* builtIn = node.Field(field::kBuiltIn);
    const Node* file = node.Field(field::kFile);
    const Node* bytes = node.Field(field::kBytes);
    // A built-in picture stands alone: with a file or bytes beside it, it falls through to the
    // refusal further down.
    if (builtIn && !file && !bytes && fields.size() == 1) {
        const std::string& name = Text(*builtIn, field + "." + field::kBuiltIn);
        for (const block::TestImage image : block::kTestImages) {
            if (name == block::TestImageName(image))
                return BuiltInPicture{image};
        }
        if (name == kColourStrokesWord && version >= kColourVersion)
            return BuiltInColourPicture{};
        // The name is right but the version too low, which gets a reason of its own instead of
        // "not a built-in picture".
        if (name == kColourStrokesWord)
            Refuse(field + "." + field::kBuiltIn, "the colour strokes, a picture of version 2, in a file of version " +
                                                      std::to_string(version));
        Refuse(field + "." + field::kBuiltIn,
               "not a built-in picture: gradient, edge, texture, strokes or colour strokes");
    }
    // Bytes without a file end here too, since the file's name is what they are kept under.
    if (!file || builtIn)
        Refuse(field, "neither a built-in picture nor a file");
    const std::string& path = Text(*file, field + "." + field::kFile);
    if (path.empty())
        Refuse(field + "." + field::kFile, "an empty name");
    // A name alone refers to a file, which is not opened here; with bytes the picture is taken
    // from the lesson itself.
    if (!bytes)
        return PictureFile{path};
    const std::optional<std::string> decoded = Base64Bytes(Text(*bytes, field + "." + field::kBytes));
    if (!decoded)
        Refuse(field + "." + field::kBytes, "not base64");
    return EmbeddedPicture{path, *decoded};
}

std::vector<std::string> Windows(const Node& node, const std::vector<std::string>& lessonIds)
{
    const std::string field = field::kWindows;
    const auto* list = std::get_if<NodeList>(&node.value);
    if (!list)
        Refuse(field, "not a list of lessons");
    std::vector<std::string> windows;
    for (const Node& item : *list) {
        const auto* id = std::get_if<std::string>(&item.value);
        // An id outside lessonIds refuses the whole file, and the reason lists the ids that are
        // known.
        if (!id || std::find(lessonIds.begin(), lessonIds.end(), *id) == lessonIds.end()) {
            std::string known;
            for (const std::string& lesson : lessonIds)
                known += (known.empty() ? "" : ", ") + lesson;
            Refuse(field, "not a list of lessons among " + known);
        }
        // A lesson named twice is kept once.
        if (std::find(windows.begin(), windows.end(), *id) == windows.end())
            windows.push_back(*id);
    }
    // In the list's order, as they are saved.
    std::vector<std::string> ordered;
    // With the ids a, b, c, a file that says c, a, c gives a, c.
    for (const std::string& lesson : lessonIds) {
        if (std::find(windows.begin(), windows.end(), lesson) != windows.end())
            ordered.push_back(lesson);
    }
    return ordered;
}

Lesson Read(const Node& document, const std::vector<std::string>& lessonIds)
{
    const auto* fields = std::get_if<NodeFields>(&document.value);
    const Node* format = document.Field(field::kFormat);
    // Checked before anything else and refused without a field name: a document of another kind is
    // no lesson at all, rather than a lesson with a bad field.
    if (!fields || !format || !std::holds_alternative<std::string>(format->value) ||
        std::get<std::string>(format->value) != kFormatName)
        Refuse({}, std::string("not a lesson file: it does not say \"") + field::kFormat + "\": \"" + kFormatName + "\"");
    const Node* version = document.Field(field::kVersion);
    if (!version)
        Refuse(field::kVersion, "missing");
    // Kept for the fields below: colour is known only from version 2 on, and in a file of version
    // 1 it ends in the last branch as an unknown field.
    const std::optional<long long> read = WholeIn(*version, kFirstVersion, kColourVersion);
    if (!read)
        Refuse(field::kVersion, "not " + Range(kFirstVersion, kColourVersion) + ", the versions this program reads");

    Lesson lesson;
    for (const auto& [name, value] : *fields) {
        // Both were checked above, and without this they would be refused as unknown.
        if (name == field::kFormat || name == field::kVersion)
            continue;
        if (name == field::kSamples)
            lesson.samples = Samples(value, name);
        else if (name == field::kCount)
            lesson.count = static_cast<int>(Whole(value, name, 1, dct::kBlockLength));
        else if (name == field::kShowAll) {
            const bool* showAll = std::get_if<bool>(&value.value);
            if (!showAll)
                Refuse(name, "neither true nor false");
            lesson.showAll = *showAll;
        } else if (name == field::kQuantise)
            lesson.quantisation = Quantisation(value);
        else if (name == field::kTarget)
            lesson.target = Target(value);
        else if (name == field::kPicture)
            lesson.picture = Picture(value, *read);
        else if (name == field::kBlock) {
            // Only negative places are refused here; whether the block lies inside the picture is
            // not checked at this point.
            const auto place = WholeList<2, int>(value, name, 0, std::numeric_limits<int>::max());
            lesson.block = {place[0], place[1]};
        } else if (name == field::kQuality)
            lesson.quality = static_cast<int>(Whole(value, name, 1, 100));
        else if (name == field::kTable) {
            // null does the same as leaving the field out: the steps then come from the quality. A
            // table of its own has steps from 1 to 255, so never a zero to divide by.
            if (!std::holds_alternative<std::nullptr_t>(value.value))
                lesson.table = WholeList<dct::kBlockCells, int>(value, name, 1, 255);
        } else if (name == field::kComparedQualities) {
            // null leaves it unset here as well.
            if (!std::holds_alternative<std::nullptr_t>(value.value))
                lesson.comparedQualities = WholeList<4, int>(value, name, 1, 100);
        } else if (name == field::kColour && *read >= kColourVersion)
            lesson.colour = Colour(value);
        else if (name == field::kWindows)
            lesson.windows = Windows(value, lessonIds);
        else
            Refuse(name, "not a field of a lesson file of version " + std::to_string(*read));
    }
    return lesson;
}

} // namespace

// Exactly one of the two parts is set: the lesson, or the refusal. Only Refused is caught; other
// exceptions, such as one for memory running out, pass through to the caller.
LessonReading ReadLesson(const Node& document, const std::vector<std::string>& lessonIds)
{
    try {
        return {Read(document, lessonIds), std::nullopt};
    } catch (const Refused& refused) {
        return {std::nullopt, refused.refusal};
    }
}

} // namespace lesson_file
