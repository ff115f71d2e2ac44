// Build the Signal's target between its list's entries and a lesson file's
// words for them.
#pragma once

#include "lesson_file/lesson.h"

namespace lessons {

namespace build_signal {
class BuildSignalWindow;
} // namespace build_signal

// The target the window's list has chosen; a random row is samples, the row
// it drew.
lesson_file::BuildTarget TargetOf(const build_signal::BuildSignalWindow& window, const lesson_file::SampleRow& samples);

// Chooses the target in the window as its list would.
void ChooseTarget(build_signal::BuildSignalWindow& window, const lesson_file::BuildTarget& target);

} // namespace lessons
