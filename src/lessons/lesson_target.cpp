/*
 * Translates between a position in the target list and a BuildTarget, in both directions. The list
 * runs in blocks: the named shapes, the cosines by frequency, the random row, then the main
 * window's samples. TargetOf and ChooseTarget both rest on that order, so a change to it must
 * reach both.
 */
#include "lessons/lesson_target.h"

#include "lessons/build_signal/build_signal_window.h"
#include "lessons/common/example_names.h"

#include <algorithm>
#include <iterator>

namespace lessons {

namespace {

constexpr int kShapeCount = static_cast<int>(std::size(kNamedExamples));

} // namespace

lesson_file::BuildTarget TargetOf(const build_signal::BuildSignalWindow& window, const lesson_file::SampleRow& samples)
{
    // Must be 0 or more, as any value below kShapeCount is used as an index into kNamedExamples.
    const int index = window.TargetIndex();
    if (index < kShapeCount)
        return kNamedExamples[index].shape;
    if (index < window.RandomTargetIndex())
        return lesson_file::CosineTarget{index - kShapeCount + dct::kLowestCosineFrequency};
    if (index == window.RandomTargetIndex())
        return samples;
    return lesson_file::MainSamplesTarget{};
}

void ChooseTarget(build_signal::BuildSignalWindow& window, const lesson_file::BuildTarget& target)
{
    if (const auto* shape = std::get_if<dct::ExampleShape>(&target)) {
        const auto* found = std::find_if(std::begin(kNamedExamples), std::end(kNamedExamples),
                                         [shape](const NamedExample& example) { return example.shape == *shape; });
        window.ChooseTarget(static_cast<int>(found - std::begin(kNamedExamples)));
    } else if (const auto* cosine = std::get_if<lesson_file::CosineTarget>(&target)) {
        // The inverse of TargetOf: with 5 shapes and a lowest frequency of 1, frequency 2 is entry
        // 6, and 6 - 5 + 1 gives 2 again.
        window.ChooseTarget(kShapeCount + cosine->frequency - dct::kLowestCosineFrequency);
    } else if (const auto* row = std::get_if<lesson_file::SampleRow>(&target)) {
        dct::SampleBlock samples{};
        std::copy(row->begin(), row->end(), samples.begin());
        window.ChooseTarget(window.RandomTargetIndex(), samples);
    } else {
        window.ChooseTarget(window.MainSamplesTargetIndex());
    }
}

} // namespace lessons
